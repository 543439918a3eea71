// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window: the inputs a, b, c and r upper left, the
// diagram upper right, the results along the bottom.
#pragma once

#include "vektor.h"
#include "werkzeug/bitbtn.h"
#include "werkzeug/form.h"
#include "werkzeug/panel.h"
#include "werkzeug/steuerelemente.h"
#include "werkzeug/stringgrid.h"

class TForm1 : public TForm {
public:
    explicit TForm1(QWidget* parent = nullptr);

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
};

// Shapes a vector grid: a header cell above three cells for x, y and z,
// 78 x 107 pixels with a column 76 wide. An editable grid takes typing, Tab
// and Enter; one that is not only shows its cells.
void GridEinrichten(TStringGrid* grid, bool editable);

// Writes the header and the number texts of v.x, v.y and v.z into the grid.
void VektorSchreiben(TVektor v, TStringGrid* grid, const QString& header);

// Reads x, y and z from the grid's cells into target, each stored before the
// next is read; a failing cell keeps its component. Raises TUngueltigeZahl
// for a cell that holds no number, TUeberlauf for one beyond the double range.
void VektorLesen(const TStringGrid* grid, TVektor& target);
