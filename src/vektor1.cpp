#include "vektor1.h"

#include "anwendung.h"

namespace {

constexpr int FensterLinks = 189;
constexpr int FensterOben = 224;
constexpr int InhaltBreite = 881;
constexpr int InhaltHoehe = 465;

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vektorberechnungen"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    move(FensterLinks, FensterOben);
    resize(InhaltBreite, InhaltHoehe);
    HauptfensterSetzen(this);

    // An error escaping the creation event is reported, and creation goes on.
    Geschuetzt([this] { FormCreate(this); })();
}

void TForm1::FormCreate(QObject* /*Sender*/) {}
