// SPDX-License-Identifier: GPL-3.0-or-later
#include "vektor1.h"

#include "anwendung.h"
#include "bilder.h"
#include "fehlermeldung.h"
#include "zahltext.h"

#include <cmath>

namespace {

const QString Schriftart = QStringLiteral("MS Sans Serif");

// The inputs and the last results, kept for the whole run. Every
// calculation reads its inputs afresh and overwrites all of them.
struct TRechnung {
    TVektor a, b, c;
    double r = 0;
    double SkalarProdukt = 0, Winkel = 0, BetragA = 0, BetragB = 0;
    TVektor Summe, Differenz, Kreuzprodukt, Vielfaches;
};
TRechnung Rechnung;

QString Text(double x) {
    return QString::fromStdString(Zahltext(x));
}

double Wert(const QString& text) {
    return ZuDouble(Zahlwert(text.toStdString()));
}

} // namespace

void GridEinrichten(TStringGrid* grid, bool editable) {
    grid->SetFixedCols(0);
    grid->SetFixedRows(1);
    grid->SetFixedColor(clBtnFace);
    grid->SetColCount(1);
    grid->SetRowCount(4);
    grid->SetHeight(107);
    grid->SetDefaultRowHeight(25);
    grid->SetWidth(78);
    grid->SetDefaultColWidth(76);
    const TGridOptions linien = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
    grid->SetOptions(editable ? linien | goRangeSelect | goEditing | goTabs : linien);
}

void VektorSchreiben(TVektor v, TStringGrid* grid, const QString& header) {
    grid->SetCells(0, 0, header);
    grid->SetCells(0, 1, Text(v.x));
    grid->SetCells(0, 2, Text(v.y));
    grid->SetCells(0, 3, Text(v.z));
}

void VektorLesen(const TStringGrid* grid, TVektor& target) {
    target.x = Wert(grid->Cells(0, 1));
    target.y = Wert(grid->Cells(0, 2));
    target.z = Wert(grid->Cells(0, 3));
}

TForm1::TForm1(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("Form1"));
    SetCaption(QStringLiteral("Vektorberechnungen"));
    SetColor(clWhite);
    SetFont(Schriftart, -11, false);
    SetClientSize(881, 465);
    PositionSetzen(189, 224);
    HauptfensterSetzen(this);

    // Everything a control is created with, in the order the window is built;
    // a later control lies above an earlier one where they overlap.
    const auto name = [](QWidget* control, const char* text) {
        control->setObjectName(QString::fromLatin1(text));
    };
    const QFont fett16 = Schrift(Schriftart, -16, true);
    const auto beschriftung = [&](TPanel* panel, const char* objekt, const QString& caption, int l,
                                  int t, int w, int h, TBevelCut aussen) {
        name(panel, objekt);
        Platzieren(panel, l, t, w, h);
        panel->SetCaption(caption);
        panel->SetBevelOuter(aussen);
    };
    const auto edit = [&](TEdit* e, const char* objekt, const QString& bedeutung, int l, int t,
                          int w = 97) {
        name(e, objekt);
        Platzieren(e, l, t, w, 28);
        e->resize(e->width(), TEdit::HoeheFuer(e->font()));
        e->setAccessibleName(bedeutung);
    };
    const auto gitter = [&](TStringGrid* grid, const char* objekt, const QString& bedeutung, int l,
                            int t, int w, int h, TGridOptions options, int spaltenBreite) {
        name(grid, objekt);
        Platzieren(grid, l, t, w, h);
        grid->SetColCount(1);
        grid->SetFixedCols(0);
        grid->SetFixedRows(1);
        grid->SetRowCount(4);
        grid->SetDefaultRowHeight(Skaliert(25));
        grid->SetDefaultColWidth(Skaliert(spaltenBreite));
        grid->SetOptions(options);
        grid->setAccessibleName(bedeutung);
    };
    const auto gruppe = [&](TGroupBox* box, const char* objekt, const QString& caption, int l,
                            int t, int w, int h) {
        name(box, objekt);
        Platzieren(box, l, t, w, h);
        box->SetCaption(caption);
        box->SetColor(cl3DLight);
        box->setFont(fett16);
    };
    const TGridOptions linien = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
    const TGridOptions eingabe = linien | goRangeSelect | goEditing | goTabs;

    Panel_Rahmen = new TPanel(Client());
    name(Panel_Rahmen, "Panel_Rahmen");
    Platzieren(Panel_Rahmen, 0, 0, 881, 465);
    Panel_Rahmen->SetBevelInner(bvLowered);
    Panel_Rahmen->SetBevelOuter(bvRaised);
    Panel_Rahmen->SetColor(clWhite);

    Image1 = new TImage(Panel_Rahmen);
    name(Image1, "Image1");
    Platzieren(Image1, 312, 16, 561, 225);
    // Drawn for the screen's pixel ratio, so that it stays sharp when the
    // desktop scales the window.
    Image1->SetPicture(Diagramm(Image1->devicePixelRatioF()));

    GroupBox_Eingaben = new TGroupBox(Client());
    gruppe(GroupBox_Eingaben, "GroupBox_Eingaben", QStringLiteral("Eingaben"), 16, 8, 289, 233);

    Panel_r = new TPanel(GroupBox_Eingaben);
    beschriftung(Panel_r, "Panel_r", QStringLiteral("Faktor r"), 32, 160, 73, 25, bvNone);
    Panel_r->SetColor(clSilver);
    Panel_r->setFont(fett16);

    Vektor_a_txt = new TStringGrid(GroupBox_Eingaben);
    gitter(Vektor_a_txt, "Vektor_a_txt", QStringLiteral("Vektor a"), 8, 32, 78, 107, eingabe, 76);
    Vektor_a_txt->SetColor(clWhite);
    Vektor_a_txt->SetHint(QStringLiteral("Vektor a"));
    Vektor_a_txt->SetShowHint(true);

    Vektor_b_txt = new TStringGrid(GroupBox_Eingaben);
    gitter(Vektor_b_txt, "Vektor_b_txt", QStringLiteral("Vektor b"), 96, 32, 82, 107, eingabe, 80);
    Vektor_b_txt->SetColor(clWhite);
    Vektor_b_txt->SetHint(QStringLiteral("Vektor b"));
    Vektor_b_txt->SetShowHint(false);

    Edit_r = new TEdit(GroupBox_Eingaben);
    edit(Edit_r, "Edit_r", QStringLiteral("Faktor r"), 24, 192, 89);

    Vektor_c_txt = new TStringGrid(GroupBox_Eingaben);
    gitter(Vektor_c_txt, "Vektor_c_txt", QStringLiteral("Vektor c"), 192, 32, 82, 107, eingabe, 80);
    Vektor_c_txt->SetColor(clWindow);

    BitBtn_Berechne = new TBitBtn(GroupBox_Eingaben);
    name(BitBtn_Berechne, "BitBtn_Berechne");
    Platzieren(BitBtn_Berechne, 144, 168, 129, 41);
    BitBtn_Berechne->SetKind(bkOK);
    BitBtn_Berechne->SetCaption(QStringLiteral("Berechne !"));

    GroupBox_Ausgaben = new TGroupBox(Client());
    gruppe(GroupBox_Ausgaben, "GroupBox_Ausgaben", QStringLiteral("Ausgaben"), 16, 248, 865, 217);

    Panel_Betrag_a = new TPanel(GroupBox_Ausgaben);
    beschriftung(Panel_Betrag_a, "Panel_Betrag_a", QStringLiteral("| a |"), 32, 24, 65, 25, bvNone);
    Panel_Winkel = new TPanel(GroupBox_Ausgaben);
    beschriftung(Panel_Winkel, "Panel_Winkel", QStringLiteral("Winkel(a;b)"), 16, 88, 97, 25,
                 bvNone);
    Panel_SkalarProd = new TPanel(GroupBox_Ausgaben);
    beschriftung(Panel_SkalarProd, "Panel_SkalarProd", QStringLiteral("a * b"), 280, 24, 73, 25,
                 bvNone);
    Vektor_a_plus_b_txt = new TStringGrid(GroupBox_Ausgaben);
    gitter(Vektor_a_plus_b_txt, "Vektor_a_plus_b_txt", QStringLiteral("a + b"), 400, 32, 65, 105,
           linien, 64);
    Edit_Betrag_a = new TEdit(GroupBox_Ausgaben);
    edit(Edit_Betrag_a, "Edit_Betrag_a", QStringLiteral("| a |"), 16, 48);
    Edit_Winkel = new TEdit(GroupBox_Ausgaben);
    edit(Edit_Winkel, "Edit_Winkel", QStringLiteral("Winkel(a;b)"), 16, 112);
    Edit_SkalarProd = new TEdit(GroupBox_Ausgaben);
    edit(Edit_SkalarProd, "Edit_SkalarProd", QStringLiteral("a * b"), 272, 48);
    Vektor_r_mal_a_txt = new TStringGrid(GroupBox_Ausgaben);
    gitter(Vektor_r_mal_a_txt, "Vektor_r_mal_a_txt", QStringLiteral("r * a"), 640, 32, 67, 105,
           linien | goRangeSelect, 64);
    Vektor_a_kreuz_b_txt = new TStringGrid(GroupBox_Ausgaben);
    gitter(Vektor_a_kreuz_b_txt, "Vektor_a_kreuz_b_txt", QStringLiteral("a x b"), 760, 32, 67, 105,
           linien | goRangeSelect, 64);
    Vektor_b_minus_a_txt = new TStringGrid(GroupBox_Ausgaben);
    gitter(Vektor_b_minus_a_txt, "Vektor_b_minus_a_txt", QStringLiteral("b - a"), 520, 32, 67, 105,
           linien | goRangeSelect, 64);
    Panel_Betrag_b = new TPanel(GroupBox_Ausgaben);
    beschriftung(Panel_Betrag_b, "Panel_Betrag_b", QStringLiteral("| b |"), 160, 24, 57, 25,
                 bvRaised);
    Edit_Betrag_b = new TEdit(GroupBox_Ausgaben);
    edit(Edit_Betrag_b, "Edit_Betrag_b", QStringLiteral("| b |"), 144, 48);
    Panel_Hoehe_ha = new TPanel(GroupBox_Ausgaben);
    beschriftung(Panel_Hoehe_ha, "Panel_Hoehe_ha", QStringLiteral("Höhe ha"), 16, 152, 97, 25,
                 bvRaised);
    Edit_Hoehe_ha = new TEdit(GroupBox_Ausgaben);
    edit(Edit_Hoehe_ha, "Edit_Hoehe_ha", QStringLiteral("Höhe ha"), 16, 176);
    Panel_Parallelogramflaeche = new TPanel(GroupBox_Ausgaben);
    beschriftung(Panel_Parallelogramflaeche, "Panel_Parallelogramflaeche",
                 QStringLiteral("A-Parallelogramm"), 176, 88, 129, 25, bvRaised);
    Panel_Parallelogramflaeche->setFont(Schrift(Schriftart, -13, true));
    Edit_A_Parallelogramm = new TEdit(GroupBox_Ausgaben);
    edit(Edit_A_Parallelogramm, "Edit_A_Parallelogramm", QStringLiteral("A-Parallelogramm"), 192,
         112);
    Panel_Spat = new TPanel(GroupBox_Ausgaben);
    beschriftung(Panel_Spat, "Panel_Spat", QStringLiteral("V-Spat (a,b,c)"), 168, 152, 137, 25,
                 bvRaised);
    Edit_V_Spat = new TEdit(GroupBox_Ausgaben);
    edit(Edit_V_Spat, "Edit_V_Spat", QStringLiteral("V-Spat (a,b,c)"), 192, 176);

    BitBtn_Ende = new TBitBtn(Client());
    name(BitBtn_Ende, "BitBtn_Ende");
    Platzieren(BitBtn_Ende, 680, 424, 129, 25);
    BitBtn_Ende->SetKind(bkClose);
    BitBtn_Ende->setFont(fett16);

    // The tab order: the inputs, then the outputs, then the close button.
    const QList<QWidget*> tabFolge = {
        Vektor_a_txt,       Vektor_b_txt,         Edit_r,
        Vektor_c_txt,       BitBtn_Berechne,      Vektor_a_plus_b_txt,
        Edit_Betrag_a,      Edit_Winkel,          Edit_SkalarProd,
        Vektor_r_mal_a_txt, Vektor_a_kreuz_b_txt, Vektor_b_minus_a_txt,
        Edit_Betrag_b,      Edit_Hoehe_ha,        Edit_A_Parallelogramm,
        Edit_V_Spat,        BitBtn_Ende};
    for (qsizetype i = 1; i < tabFolge.size(); ++i)
        setTabOrder(tabFolge[i - 1], tabFolge[i]);
    Vektor_a_txt->setFocus();

    connect(BitBtn_Berechne, &QPushButton::clicked, this,
            Geschuetzt([this] { BitBtn_BerechneClick(BitBtn_Berechne); }));

    // An error escaping the creation event is reported, and creation goes on.
    Geschuetzt([this] { FormCreate(this); })();
}

void TForm1::FormCreate(QObject* /*Sender*/) {
    GridEinrichten(Vektor_a_txt, true);
    GridEinrichten(Vektor_b_txt, true);
    GridEinrichten(Vektor_c_txt, true);
    GridEinrichten(Vektor_a_plus_b_txt, false);
    GridEinrichten(Vektor_b_minus_a_txt, false);
    GridEinrichten(Vektor_r_mal_a_txt, false);
    GridEinrichten(Vektor_a_kreuz_b_txt, false);

    Rechnung.a = {3, -4, 5};
    VektorSchreiben(Rechnung.a, Vektor_a_txt, QStringLiteral("Vektor a"));
    Rechnung.b = {-1, 6, 2};
    VektorSchreiben(Rechnung.b, Vektor_b_txt, QStringLiteral("Vektor b"));
    Rechnung.c = {5, -3, 4};
    VektorSchreiben(Rechnung.c, Vektor_c_txt, QStringLiteral("Vektor c"));
    Rechnung.r = -1.5;
    Edit_r->SetText(Text(Rechnung.r));
}

// Every result is written as soon as it is computed: an error ends the
// calculation there, and what was written before it stays.
void TForm1::BitBtn_BerechneClick(QObject* /*Sender*/) {
    TRechnung& z = Rechnung;
    VektorLesen(Vektor_a_txt, z.a);
    VektorLesen(Vektor_b_txt, z.b);
    VektorLesen(Vektor_c_txt, z.c);
    z.r = Wert(Edit_r->Text());

    z.SkalarProdukt = SkalarProd(z.a, z.b);
    Edit_SkalarProd->SetText(Text(z.SkalarProdukt));
    z.Winkel = Winkel(z.a, z.b);
    Edit_Winkel->SetText(Text(z.Winkel) + u'°');
    z.BetragA = Betrag(z.a);
    Edit_Betrag_a->SetText(Text(z.BetragA));
    z.BetragB = Betrag(z.b);
    Edit_Betrag_b->SetText(Text(z.BetragB));
    z.Summe = Summe(z.a, z.b);
    VektorSchreiben(z.Summe, Vektor_a_plus_b_txt, QStringLiteral(" a + b"));
    z.Differenz = Differenz(z.a, z.b);
    VektorSchreiben(z.Differenz, Vektor_b_minus_a_txt, QStringLiteral(" b - a"));
    z.Kreuzprodukt = KreuzProd(z.a, z.b);
    VektorSchreiben(z.Kreuzprodukt, Vektor_a_kreuz_b_txt, QStringLiteral(" a x b"));
    z.Vielfaches = MalSkalar(z.a, z.r);
    VektorSchreiben(z.Vielfaches, Vektor_r_mal_a_txt, QStringLiteral(" r * a"));
    Edit_Hoehe_ha->SetText(Text(Hoehe_ha(z.a, z.b)));
    Edit_A_Parallelogramm->SetText(Text(ParallelogrammFlaeche(z.a, z.b)));
    // The triple product is signed; the volume is its magnitude.
    Edit_V_Spat->SetText(Text(std::fabs(SpatProd(z.a, z.b, z.c))));
}
