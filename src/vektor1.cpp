// SPDX-License-Identifier: GPL-3.0-or-later
#include "vektor1.h"

#include "anwendung.h"
#include "bilder.h"
#include "drucker.h"
#include "fehlermeldung.h"
#include "rechenweg.h"
#include "rechenwegfenster.h"
#include "seite.h"
#include "werkzeug/langerdruck.h"
#include "werkzeug/zugang.h"
#include "zahltext.h"

#include <QAction>
#include <QMenu>

#include <cmath>

namespace {

// Builds the main form and runs the calculation behind its button. The constructor creates the
// controls, attaches the worked solution to each result and lets FormCreate fill in the starting
// vectors. A click reads the inputs from the controls into the shared Rechnung, stores the worked
// solution for them, then computes and writes one result after another. Errors travel as
// exceptions up to the Geschuetzt wrapper around each handler. The form keeps the latest solution
// in letzterWeg_ and shows it in a window of its own or in the surrounding page, as
// SeiteZeigtRechenweg decides at compile time.
const QString Schriftart = QStringLiteral("MS Sans Serif");

// The texts of a group's result edits, kept to tell later which of them
// changed: each changed one by its name and new text, in the group's
// order, as "| a | 7,07106781186548; a * b -17".
class TErgebnisse {
public:
    // Only edits that are direct children of the group are found, so an edit moved into a nested
    // container would no longer be reported. The object holds plain pointers and must not outlive
    // the group.
    explicit TErgebnisse(const QWidget* gruppe)
        : edits_(gruppe->findChildren<TEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
        for (const TEdit* e : edits_)
            texte_.append(e->Text());
    }

    // Compares the texts shown now with those kept at construction, so it has to be called after
    // the results are written. If nothing changed, the result is empty. Grids are not edits and do
    // not appear in it.
    QString Geaendert() const {
        QStringList geaendert;
        for (qsizetype i = 0; i < edits_.size(); ++i)
            if (edits_[i]->Text() != texte_[i])
                geaendert.append(edits_[i]->accessibleName() + u' ' + edits_[i]->Text());
        return geaendert.join(QStringLiteral("; "));
    }

private:
    // Texts and edits share their index: texte_[i] is the earlier text of edits_[i].
    const QList<TEdit*> edits_;
    QStringList texte_;
};

// The grid lines every vector grid shows; an input grid adds editing.
constexpr TGridOptions Linien = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
constexpr TGridOptions Eingabe = Linien | goRangeSelect | goEditing | goTabs;

// The inputs and the last results, kept for the whole run. Every
// calculation reads its inputs afresh and overwrites all of them.
struct TRechnung {
    TVektor a, b, c;
    double r = 0;
    double SkalarProdukt = 0, Winkel = 0, BetragA = 0, BetragB = 0;
    TVektor Summe, Differenz, Kreuzprodukt, Vielfaches;
};
// One object for the whole program, not one for each form. A read that fails partway leaves the
// inputs before the failing one new and those after it as they were.
TRechnung Rechnung;

QString Text(double x, const QString& trenner) {
    return QString::fromStdString(Zahltext(x, trenner.toStdString()));
}

// The separator must be the one the text was written with. Errors of the conversion are not caught
// here; they pass through VektorLesen up to the click handler.
double Wert(const QString& text, const QString& trenner) {
    return ZuDouble(Zahlwert(text.toStdString(), trenner.toStdString()));
}

// Each glyph is drawn once; its grey image is made from that drawing.
void GlyphSetzen(TBitBtn* knopf, const QPixmap& glyph) {
    knopf->SetGlyph(glyph, GlyphGrau(glyph));
}

} // namespace

// Gives a grid one column and four rows: the fixed header row and one row each for x, y and z, the
// layout VektorSchreiben and VektorLesen rely on. It runs after Gitter, so its column width and
// options replace those given when the grid was built.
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
    grid->SetOptions(editable ? Eingabe : Linien);
}

// Row 0 takes the heading and rows 1 to 3 take x, y and z; VektorLesen reads the same rows back.
void VektorSchreiben(TVektor v, TStringGrid* grid, const QString& header, const QString& trenner) {
    grid->SetCells(0, 0, header);
    grid->SetCells(0, 1, Text(v.x, trenner));
    grid->SetCells(0, 2, Text(v.y, trenner));
    grid->SetCells(0, 3, Text(v.z, trenner));
}

// The components are assigned one at a time: if y cannot be read, the target already has its new x
// and still its old y and z.
void VektorLesen(const TStringGrid* grid, TVektor& target, const QString& trenner) {
    target.x = Wert(grid->Cells(0, 1), trenner);
    target.y = Wert(grid->Cells(0, 2), trenner);
    target.z = Wert(grid->Cells(0, 3), trenner);
}

TForm1::TForm1(const QString& dezimaltrenner, QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("Form1"));
    SetCaption(QStringLiteral("Vektorberechnungen"));
    SetColor(clWhite);
    SetFont(Schriftart, -11, false);
    SetClientSize(881, 465);
    PositionSetzen(189, 224);
    HauptfensterSetzen(this);
    // Has to come before FormCreate, which writes the starting numbers with this separator.
    DezimaltrennerSetzen(dezimaltrenner);

    // In the order the window is built: a later control lies above an
    // earlier one where they overlap.
    DiagrammAnlegen();
    EingabenAnlegen();
    AusgabenAnlegen();
    // Created after the output group because it lies on top of it: the button covers 680 to 809
    // across and 424 to 449 down, the group 16 to 881 and 248 to 465.
    BitBtn_Ende = new TBitBtn(Client());
    Anlegen(BitBtn_Ende, "BitBtn_Ende", 680, 424, 129, 25);
    BitBtn_Ende->SetKind(bkClose);
    GlyphSetzen(BitBtn_Ende, GlyphSchliessen(BitBtn_Ende->devicePixelRatioF()));
    BitBtn_Ende->setFont(Schrift(Schriftart, -16, true));
    // Needs every control to exist, so it follows the last one created.
    TabFolgeSetzen();
    // The solution of no calculation yet, so that the action below has something to show before
    // the first click.
    letzterWeg_ = RechenwegOhneRechnung({});
    // Ties each output control to the result it shows. An output added to the form needs its own
    // value in TGroesse and its own call here.
    RechenwegAnbieten(Edit_SkalarProd, TGroesse::SkalarProd);
    RechenwegAnbieten(Edit_Winkel, TGroesse::Winkel);
    RechenwegAnbieten(Edit_Betrag_a, TGroesse::BetragA);
    RechenwegAnbieten(Edit_Betrag_b, TGroesse::BetragB);
    RechenwegAnbieten(Vektor_a_plus_b_txt, TGroesse::Summe);
    RechenwegAnbieten(Vektor_b_minus_a_txt, TGroesse::Differenz);
    RechenwegAnbieten(Vektor_a_kreuz_b_txt, TGroesse::Kreuzprodukt);
    RechenwegAnbieten(Vektor_r_mal_a_txt, TGroesse::Vielfaches);
    RechenwegAnbieten(Edit_Hoehe_ha, TGroesse::Hoehe);
    RechenwegAnbieten(Edit_A_Parallelogramm, TGroesse::Flaeche);
    RechenwegAnbieten(Edit_V_Spat, TGroesse::Volumen);

    connect(BitBtn_Berechne, &QPushButton::clicked, this,
            Geschuetzt([this] { BitBtn_BerechneClick(BitBtn_Berechne); }));

    // An error escaping the creation event is reported, and creation goes on.
    Geschuetzt([this] { FormCreate(this); })();
}

// The control's action "Rechenweg": its shortcut while it has the focus,
// the last entry of its context menu (by a right click, the menu key or a
// finger held on it), and an action a screen reader offers.
// The menu pops up without a loop of its own.
void TForm1::RechenwegAnbieten(QWidget* control, TGroesse groesse) {
    // The control owns the action, so it outlives the menus it is put into and goes when the
    // control goes.
    auto* aktion = new QAction(QStringLiteral("&Rechenweg"), control);
    aktion->setObjectName(QStringLiteral("Rechenweg_Aktion"));
    aktion->setShortcut(QKeySequence(Qt::ALT | Qt::Key_R));
    // All result controls use the same Alt+R. Limited to the focused control, the shortcut is
    // unambiguous and opens the section of that very result; with a window-wide context the
    // controls would compete for it.
    aktion->setShortcutContext(Qt::WidgetShortcut);
    aktion->setProperty("zugaenglich", true);
    control->addAction(aktion);
    connect(aktion, &QAction::triggered, this,
            Geschuetzt([this, groesse] { RechenwegZeigen(groesse); }));
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(control, &QWidget::customContextMenuRequested, this,
            [control, aktion](const QPoint& punkt) {
                // A line edit keeps its standard menu, with copying and selecting, and gets the
                // action after a separator. A grid has no such menu, so it gets a new one with
                // this entry alone.
                auto* edit = qobject_cast<QLineEdit*>(control);
                QMenu* menue = edit ? edit->createStandardContextMenu() : new QMenu(control);
                if (edit)
                    menue->addSeparator();
                menue->addAction(aktion);
                // A menu is made for each request and nobody else keeps it, so it deletes itself
                // when it closes.
                menue->setAttribute(Qt::WA_DeleteOnClose);
                // For a scroll area Qt reports the position in the viewport's coordinates, not the
                // widget's; mapping it from the grid itself could put the menu slightly off.
                auto* gitter = qobject_cast<QAbstractScrollArea*>(control);
                menue->popup((gitter ? gitter->viewport() : control)->mapToGlobal(punkt));
            });
    LangerDruckOeffnetMenue(control);
}

void TForm1::RechenwegZeigen(TGroesse groesse) {
    if constexpr (SeiteZeigtRechenweg) {
        RechenwegInDieSeite(groesse, true);
    } else {
        // Made at the first request and kept from then on, so that later calls reuse it with its
        // size and place. As a child of the form it is deleted along with it.
        if (!rechenweg_)
            rechenweg_ = new TRechenwegFenster(this);
        rechenweg_->Zeigen(letzterWeg_, Dezimaltrenner(), groesse);
    }
}

void TForm1::RechenwegSetzen(TRechenweg weg) {
    // The parameter is moved from here, so the lines below read letzterWeg_ and not weg.
    letzterWeg_ = std::move(weg);
    if constexpr (SeiteZeigtRechenweg) {
        // An update never opens the page's view; it only refreshes one that is open. The result
        // passed along is a placeholder argument, as no particular section was asked for.
        if (SeiteRechenwegOffen())
            RechenwegInDieSeite(TGroesse::SkalarProd, false);
    } else if (rechenweg_) {
        // The window itself checks whether it is visible, so a closed one costs no rebuild.
        rechenweg_->Aktualisieren(letzterWeg_, Dezimaltrenner());
    }
}

// In a browser the page shows the worked solution as HTML with MathML: the
// browser's zoom, selection, copy and screen reader work on it.
void TForm1::RechenwegInDieSeite(TGroesse groesse, bool oeffnen) const {
    // Where the page does not show the solution, the body is empty and the call does nothing.
    // Otherwise the page receives all three printed forms at once, made with the same separator,
    // and the result as its position in TGroesse: BetragA, for example, arrives as 2. Reordering
    // that enumeration changes the numbers the page gets.
    if constexpr (SeiteZeigtRechenweg) {
        const std::string trenner = Dezimaltrenner().toStdString();
        SeiteRechenweg(HtmlMitMathML(letzterWeg_, trenner), Klartext(letzterWeg_, trenner),
                       Latex(letzterWeg_, trenner), static_cast<int>(groesse), oeffnen);
    }
}

void TForm1::Anlegen(QWidget* control, const char* name, int links, int oben, int breite,
                     int hoehe) {
    control->setObjectName(QString::fromLatin1(name));
    Platzieren(control, links, oben, breite, hoehe);
}

void TForm1::Beschriftung(TPanel* panel, const char* name, const QString& caption, int links,
                          int oben, int breite, int hoehe, TBevelCut aussen) {
    Anlegen(panel, name, links, oben, breite, hoehe);
    panel->SetCaption(caption);
    panel->SetBevelOuter(aussen);
}

void TForm1::Feld(TEdit* edit, const char* name, const QString& bedeutung, int links, int oben,
                  int breite) {
    Anlegen(edit, name, links, oben, breite, 28);
    // The height of 28 passed above is only provisional; the final one is computed from the font
    // the edit has at this moment. A font set later would not adjust it.
    edit->resize(edit->width(), TEdit::HoeheFuer(edit->font()));
    // More than a label for screen readers: TErgebnisse::Geaendert puts this name before the new
    // value in the announcement.
    edit->setAccessibleName(bedeutung);
}

// Sets up a grid as it is built. FormCreate later runs GridEinrichten over all seven grids, so a
// lasting change to options or column width belongs there: Vektor_b_txt is built with a column
// width of 80 and then gets 76.
void TForm1::Gitter(TStringGrid* grid, const char* name, const QString& bedeutung, int links,
                    int oben, int breite, int hoehe, TGridOptions options, int spaltenBreite) {
    Anlegen(grid, name, links, oben, breite, hoehe);
    grid->SetColCount(1);
    grid->SetFixedCols(0);
    grid->SetFixedRows(1);
    grid->SetRowCount(4);
    grid->SetDefaultRowHeight(Skaliert(25));
    grid->SetDefaultColWidth(Skaliert(spaltenBreite));
    grid->SetOptions(options);
    grid->setAccessibleName(bedeutung);
}

void TForm1::Gruppe(TGroupBox* box, const char* name, const QString& caption, int links, int oben,
                    int breite, int hoehe) {
    Anlegen(box, name, links, oben, breite, hoehe);
    box->SetCaption(caption);
    box->SetColor(cl3DLight);
    // Set on the box, this font is also inherited by the children that set none of their own,
    // which matters to Feld, as it measures the edit's font.
    box->setFont(Schrift(Schriftart, -16, true));
}

void TForm1::DiagrammAnlegen() {
    Panel_Rahmen = new TPanel(Client());
    // The panel fills the whole client area of 881 by 465, so it must be created before the group
    // boxes; created after them it would cover them.
    Anlegen(Panel_Rahmen, "Panel_Rahmen", 0, 0, 881, 465);
    Panel_Rahmen->SetBevelInner(bvLowered);
    Panel_Rahmen->SetBevelOuter(bvRaised);
    Panel_Rahmen->SetColor(clWhite);

    Image1 = new TImage(Panel_Rahmen);
    Anlegen(Image1, "Image1", 312, 16, 561, 225);
    // Drawn for the screen's pixel ratio, so that it stays sharp when the
    // desktop scales the window.
    Image1->SetPicture(Diagramm(Image1->devicePixelRatioF()));
}

void TForm1::EingabenAnlegen() {
    GroupBox_Eingaben = new TGroupBox(Client());
    Gruppe(GroupBox_Eingaben, "GroupBox_Eingaben", QStringLiteral("Eingaben"), 16, 8, 289, 233);

    Panel_r = new TPanel(GroupBox_Eingaben);
    Beschriftung(Panel_r, "Panel_r", QStringLiteral("Faktor r"), 32, 160, 73, 25, bvNone);
    Panel_r->SetColor(clSilver);
    Panel_r->setFont(Schrift(Schriftart, -16, true));

    Vektor_a_txt = new TStringGrid(GroupBox_Eingaben);
    // The positions are relative to the group box, not to the form.
    Gitter(Vektor_a_txt, "Vektor_a_txt", QStringLiteral("Vektor a"), 8, 32, 78, 107, Eingabe, 76);
    Vektor_a_txt->SetColor(clWhite);
    Vektor_a_txt->SetHint(QStringLiteral("Vektor a"));
    Vektor_a_txt->SetShowHint(true);

    Vektor_b_txt = new TStringGrid(GroupBox_Eingaben);
    Gitter(Vektor_b_txt, "Vektor_b_txt", QStringLiteral("Vektor b"), 96, 32, 82, 107, Eingabe, 80);
    Vektor_b_txt->SetColor(clWhite);
    Vektor_b_txt->SetHint(QStringLiteral("Vektor b"));
    Vektor_b_txt->SetShowHint(false);

    Edit_r = new TEdit(GroupBox_Eingaben);
    Feld(Edit_r, "Edit_r", QStringLiteral("Faktor r"), 24, 192, 89);

    Vektor_c_txt = new TStringGrid(GroupBox_Eingaben);
    Gitter(Vektor_c_txt, "Vektor_c_txt", QStringLiteral("Vektor c"), 192, 32, 82, 107, Eingabe, 80);
    Vektor_c_txt->SetColor(clWindow);

    BitBtn_Berechne = new TBitBtn(GroupBox_Eingaben);
    Anlegen(BitBtn_Berechne, "BitBtn_Berechne", 144, 168, 129, 41);
    BitBtn_Berechne->SetKind(bkOK);
    GlyphSetzen(BitBtn_Berechne, GlyphOK(BitBtn_Berechne->devicePixelRatioF()));
    BitBtn_Berechne->SetCaption(QStringLiteral("Berechne !"));
}

void TForm1::AusgabenAnlegen() {
    GroupBox_Ausgaben = new TGroupBox(Client());
    // Ends exactly at the corner of the client area: 16 + 865 = 881 and 248 + 217 = 465.
    Gruppe(GroupBox_Ausgaben, "GroupBox_Ausgaben", QStringLiteral("Ausgaben"), 16, 248, 865, 217);
    // Every output is a direct child of this box. TErgebnisse searches just that level, and the
    // click handler hands it this box.
    QWidget* const g = GroupBox_Ausgaben;

    Panel_Betrag_a = new TPanel(g);
    Beschriftung(Panel_Betrag_a, "Panel_Betrag_a", QStringLiteral("| a |"), 32, 24, 65, 25, bvNone);
    Panel_Winkel = new TPanel(g);
    Beschriftung(Panel_Winkel, "Panel_Winkel", QStringLiteral("Winkel(a;b)"), 16, 88, 97, 25,
                 bvNone);
    Panel_SkalarProd = new TPanel(g);
    Beschriftung(Panel_SkalarProd, "Panel_SkalarProd", QStringLiteral("a * b"), 280, 24, 73, 25,
                 bvNone);
    Vektor_a_plus_b_txt = new TStringGrid(g);
    Gitter(Vektor_a_plus_b_txt, "Vektor_a_plus_b_txt", QStringLiteral("a + b"), 400, 32, 65, 105,
           Linien, 64);
    Edit_Betrag_a = new TEdit(g);
    Feld(Edit_Betrag_a, "Edit_Betrag_a", QStringLiteral("| a |"), 16, 48);
    Edit_Winkel = new TEdit(g);
    Feld(Edit_Winkel, "Edit_Winkel", QStringLiteral("Winkel(a;b)"), 16, 112);
    Edit_SkalarProd = new TEdit(g);
    Feld(Edit_SkalarProd, "Edit_SkalarProd", QStringLiteral("a * b"), 272, 48);
    Vektor_r_mal_a_txt = new TStringGrid(g);
    Gitter(Vektor_r_mal_a_txt, "Vektor_r_mal_a_txt", QStringLiteral("r * a"), 640, 32, 67, 105,
           Linien | goRangeSelect, 64);
    Vektor_a_kreuz_b_txt = new TStringGrid(g);
    Gitter(Vektor_a_kreuz_b_txt, "Vektor_a_kreuz_b_txt", QStringLiteral("a x b"), 760, 32, 67, 105,
           Linien | goRangeSelect, 64);
    Vektor_b_minus_a_txt = new TStringGrid(g);
    Gitter(Vektor_b_minus_a_txt, "Vektor_b_minus_a_txt", QStringLiteral("b - a"), 520, 32, 67, 105,
           Linien | goRangeSelect, 64);
    Panel_Betrag_b = new TPanel(g);
    Beschriftung(Panel_Betrag_b, "Panel_Betrag_b", QStringLiteral("| b |"), 160, 24, 57, 25,
                 bvRaised);
    Edit_Betrag_b = new TEdit(g);
    Feld(Edit_Betrag_b, "Edit_Betrag_b", QStringLiteral("| b |"), 144, 48);
    Panel_Hoehe_ha = new TPanel(g);
    Beschriftung(Panel_Hoehe_ha, "Panel_Hoehe_ha", QStringLiteral("Höhe ha"), 16, 152, 97, 25,
                 bvRaised);
    Edit_Hoehe_ha = new TEdit(g);
    Feld(Edit_Hoehe_ha, "Edit_Hoehe_ha", QStringLiteral("Höhe ha"), 16, 176);
    Panel_Parallelogramflaeche = new TPanel(g);
    Beschriftung(Panel_Parallelogramflaeche, "Panel_Parallelogramflaeche",
                 QStringLiteral("A-Parallelogramm"), 176, 88, 129, 25, bvRaised);
    Panel_Parallelogramflaeche->setFont(Schrift(Schriftart, -13, true));
    Edit_A_Parallelogramm = new TEdit(g);
    Feld(Edit_A_Parallelogramm, "Edit_A_Parallelogramm", QStringLiteral("A-Parallelogramm"), 192,
         112);
    Panel_Spat = new TPanel(g);
    Beschriftung(Panel_Spat, "Panel_Spat", QStringLiteral("V-Spat (a,b,c)"), 168, 152, 137, 25,
                 bvRaised);
    Edit_V_Spat = new TEdit(g);
    Feld(Edit_V_Spat, "Edit_V_Spat", QStringLiteral("V-Spat (a,b,c)"), 192, 176);
}

// The inputs, then the outputs, then the close button.
void TForm1::TabFolgeSetzen() {
    // The complete chain of 17 controls that take the keyboard; the panels are captions and are
    // left out. A new input or output has to be entered here at its place.
    const QList<QWidget*> tabFolge = {
        Vektor_a_txt,       Vektor_b_txt,         Edit_r,
        Vektor_c_txt,       BitBtn_Berechne,      Vektor_a_plus_b_txt,
        Edit_Betrag_a,      Edit_Winkel,          Edit_SkalarProd,
        Vektor_r_mal_a_txt, Vektor_a_kreuz_b_txt, Vektor_b_minus_a_txt,
        Edit_Betrag_b,      Edit_Hoehe_ha,        Edit_A_Parallelogramm,
        Edit_V_Spat,        BitBtn_Ende};
    // Each call links two neighbours, so they must run from front to back, each starting where the
    // one before ended.
    for (qsizetype i = 1; i < tabFolge.size(); ++i)
        setTabOrder(tabFolge[i - 1], tabFolge[i]);
    Vektor_a_txt->setFocus();
}

QString TForm1::Text(double x) const {
    // The :: is needed: inside the class the member of the same name hides the function with two
    // arguments.
    return ::Text(x, Dezimaltrenner());
}

double TForm1::Wert(const QString& text) const {
    return ::Wert(text, Dezimaltrenner());
}

// Brings the form to its starting state without calculating: the inputs are filled in, and the
// results get their first values with the first click.
void TForm1::FormCreate(QObject* /*Sender*/) {
    GridEinrichten(Vektor_a_txt, true);
    GridEinrichten(Vektor_b_txt, true);
    GridEinrichten(Vektor_c_txt, true);
    GridEinrichten(Vektor_a_plus_b_txt, false);
    GridEinrichten(Vektor_b_minus_a_txt, false);
    GridEinrichten(Vektor_r_mal_a_txt, false);
    GridEinrichten(Vektor_a_kreuz_b_txt, false);

    // The starting values make a handy check after a change: a * b is -3 - 24 + 10 = -17, | a | is
    // the root of 50, and r * a is (-4.5; 6; -7.5). They are written to the controls as well,
    // since the calculation reads its inputs from there and not from Rechnung.
    Rechnung.a = {3, -4, 5};
    VektorSchreiben(Rechnung.a, Vektor_a_txt, QStringLiteral("Vektor a"), Dezimaltrenner());
    Rechnung.b = {-1, 6, 2};
    VektorSchreiben(Rechnung.b, Vektor_b_txt, QStringLiteral("Vektor b"), Dezimaltrenner());
    Rechnung.c = {5, -3, 4};
    VektorSchreiben(Rechnung.c, Vektor_c_txt, QStringLiteral("Vektor c"), Dezimaltrenner());
    Rechnung.r = -1.5;
    Edit_r->SetText(Text(Rechnung.r));
}

// Every result is written as soon as it is computed: an error ends the
// calculation there, and what was written before it stays.
void TForm1::BitBtn_BerechneClick(QObject* /*Sender*/) {
    TRechnung& z = Rechnung;
    // Must be taken before the first result is written, or the comparison at the end would find no
    // change.
    const TErgebnisse vorher(GroupBox_Ausgaben);
    // The worked solution follows every calculation, one that ends while
    // its inputs are read too; it is made before the results are written
    // and stops where they stop.
    try {
        // All inputs are read before anything is computed, so an input that cannot be read leaves
        // every result on the form as it was.
        VektorLesen(Vektor_a_txt, z.a, Dezimaltrenner());
        VektorLesen(Vektor_b_txt, z.b, Dezimaltrenner());
        VektorLesen(Vektor_c_txt, z.c, Dezimaltrenner());
        z.r = Wert(Edit_r->Text());
    } catch (const TFehler& fehler) {
        // The solution is replaced by the error's message, so that an open view does not go on
        // showing the earlier calculation. The rethrow leaves the reporting to the Geschuetzt
        // wrapper.
        RechenwegSetzen(RechenwegOhneRechnung(fehler.Meldung()));
        throw;
    }
    // Stored before the first result is computed, because an error below leaves the method at once
    // and the solution would otherwise stay that of the previous run. The braces fill TEingaben by
    // position: a, b, c, then r.
    RechenwegSetzen(RechenwegErstellen({z.a, z.b, z.c, z.r}));

    // The results follow the order of TGroesse, and RechenwegErstellen works through the same
    // sequence. Moving a step here without moving it there would let the solution end at another
    // result than the form does.
    z.SkalarProdukt = SkalarProd(z.a, z.b);
    Edit_SkalarProd->SetText(Text(z.SkalarProdukt));
    // If this raises an error, the new scalar product is already shown while the outputs after it
    // still hold the texts of the calculation before.
    z.Winkel = Winkel(z.a, z.b);
    Edit_Winkel->SetText(Text(z.Winkel) + u'°');
    z.BetragA = Betrag(z.a);
    Edit_Betrag_a->SetText(Text(z.BetragA));
    z.BetragB = Betrag(z.b);
    Edit_Betrag_b->SetText(Text(z.BetragB));
    z.Summe = Summe(z.a, z.b);
    VektorSchreiben(z.Summe, Vektor_a_plus_b_txt, QStringLiteral(" a + b"), Dezimaltrenner());
    // The heading reads b - a although a is passed first; swapping the arguments would turn the
    // sign of all three components.
    z.Differenz = Differenz(z.a, z.b);
    VektorSchreiben(z.Differenz, Vektor_b_minus_a_txt, QStringLiteral(" b - a"), Dezimaltrenner());
    z.Kreuzprodukt = KreuzProd(z.a, z.b);
    VektorSchreiben(z.Kreuzprodukt, Vektor_a_kreuz_b_txt, QStringLiteral(" a x b"),
                    Dezimaltrenner());
    z.Vielfaches = MalSkalar(z.a, z.r);
    VektorSchreiben(z.Vielfaches, Vektor_r_mal_a_txt, QStringLiteral(" r * a"), Dezimaltrenner());
    // Height, area and volume are written straight to their edits and not kept in Rechnung. With
    // the starting vectors, a x b is (-38; -11; 14) and its scalar product with c is -190 + 33 +
    // 56 = -101, so the volume shown is 101. The announcement at the end is reached only if no
    // step raised an error.
    Edit_Hoehe_ha->SetText(Text(Hoehe_ha(z.a, z.b)));
    Edit_A_Parallelogramm->SetText(Text(ParallelogrammFlaeche(z.a, z.b)));
    // The triple product is signed; the volume is its magnitude.
    Edit_V_Spat->SetText(Text(std::fabs(SpatProd(z.a, z.b, z.c))));
    // A screen reader says what the calculation changed, the focus staying
    // where it is.
    Ansagen(this, vorher.Geaendert());
}
