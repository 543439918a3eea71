// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window: the inputs a, b, c and r upper left, the
// diagram upper right, the results along the bottom.
#pragma once

#include "term.h"
#include "vektor.h"
#include "werkzeug/bitbtn.h"
#include "werkzeug/form.h"
#include "werkzeug/panel.h"
#include "werkzeug/steuerelemente.h"
#include "werkzeug/stringgrid.h"

class TRechenwegFenster;

class TForm1 : public TForm {
public:
    // The window with its controls, its numbers written and read with
    // `dezimaltrenner` (see TForm::DezimaltrennerSetzen).
    explicit TForm1(const QString& dezimaltrenner = QStringLiteral("."), QWidget* parent = nullptr);

    // The controls; the window owns them all.
    TGroupBox* GroupBox_Eingaben;
    TPanel* Panel_r;
    TStringGrid* Vektor_a_txt;
    TStringGrid* Vektor_b_txt;
    TEdit* Edit_r;
    TGroupBox* GroupBox_Ausgaben;
    TPanel* Panel_Betrag_a;
    TPanel* Panel_Winkel;
    TPanel* Panel_SkalarProd;
    TStringGrid* Vektor_a_plus_b_txt;
    TEdit* Edit_Betrag_a;
    TEdit* Edit_Winkel;
    TEdit* Edit_SkalarProd;
    TStringGrid* Vektor_r_mal_a_txt;
    TStringGrid* Vektor_a_kreuz_b_txt;
    TStringGrid* Vektor_b_minus_a_txt;
    TPanel* Panel_Betrag_b;
    TEdit* Edit_Betrag_b;
    TBitBtn* BitBtn_Ende;
    TPanel* Panel_Rahmen;
    TPanel* Panel_Hoehe_ha;
    TEdit* Edit_Hoehe_ha;
    TPanel* Panel_Parallelogramflaeche;
    TEdit* Edit_A_Parallelogramm;
    TStringGrid* Vektor_c_txt;
    TPanel* Panel_Spat;
    TEdit* Edit_V_Spat;
    TBitBtn* BitBtn_Berechne;
    TImage* Image1;

    // Runs once while the window is created, before it is first shown.
    void FormCreate(QObject* Sender);
    // The click of "Berechne !".
    void BitBtn_BerechneClick(QObject* Sender);

    // Opens the worked solution of the last calculation beside the window,
    // at the section of `groesse`. Every result control offers it: an entry
    // "Rechenweg" in its context menu, Alt+R, and an accessible action.
    void RechenwegZeigen(TGroesse groesse);
    // The window of the worked solution, once opened; null before.
    TRechenwegFenster* Rechenweg() const { return rechenweg_; }

private:
    // The steps of building the window, in the order its controls are made.
    void DiagrammAnlegen();
    void EingabenAnlegen();
    void AusgabenAnlegen();
    void TabFolgeSetzen();
    void RechenwegAnbieten(QWidget* control, TGroesse groesse);
    void RechenwegSetzen(TRechenweg weg);
    void RechenwegInDieSeite(TGroesse groesse, bool oeffnen) const;

    // A control's name and design place; a captioned panel; a result or
    // input edit, named for screen readers after its quantity; a vector grid,
    // named the same way; a group box of the window's bold font.
    void Anlegen(QWidget* control, const char* name, int links, int oben, int breite, int hoehe);
    void Beschriftung(TPanel* panel, const char* name, const QString& caption, int links, int oben,
                      int breite, int hoehe, TBevelCut aussen);
    void Feld(TEdit* edit, const char* name, const QString& bedeutung, int links, int oben,
              int breite = 97);
    void Gitter(TStringGrid* grid, const char* name, const QString& bedeutung, int links, int oben,
                int breite, int hoehe, TGridOptions options, int spaltenBreite);
    void Gruppe(TGroupBox* box, const char* name, const QString& caption, int links, int oben,
                int breite, int hoehe);

    // The number text of x, and the value of a text, with the window's separator.
    QString Text(double x) const;
    double Wert(const QString& text) const;

    TRechenweg letzterWeg_;
    TRechenwegFenster* rechenweg_ = nullptr;
};

// Shapes a vector grid: a header cell above three cells for x, y and z,
// 78 x 107 pixels with a column 76 wide. An editable grid takes typing, Tab
// and Enter; one that is not only shows its cells.
void GridEinrichten(TStringGrid* grid, bool editable);

// Writes the header and the number texts of v.x, v.y and v.z, with the
// decimal separator `trenner`, into the grid.
void VektorSchreiben(TVektor v, TStringGrid* grid, const QString& header, const QString& trenner);

// Reads x, y and z from the grid's cells into target, each stored before the
// next is read; a failing cell keeps its component. Raises TUngueltigeZahl
// for a cell that holds no number (with the decimal separator `trenner`),
// TUeberlauf for one beyond the double range.
void VektorLesen(const TStringGrid* grid, TVektor& target, const QString& trenner);
