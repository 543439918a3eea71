// The program's entry: the floating-point rules, the application object,
// the one window, and the event loop until that window is closed.
#include "anwendung.h"
#include "erweitert.h"
#include "vektor1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    GleitkommaregelnSetzen();
    QApplication Application(argc, argv);
    AnwendungEinrichten(Application);

    TForm1 Form1;
    Form1.show();
    QApplication::exec();
    return 0;
}
