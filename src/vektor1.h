// The program's one window.
#pragma once

#include <QWidget>

class TForm1 : public QWidget {
public:
    explicit TForm1(QWidget* parent = nullptr);

    // Runs once while the window is created, before it is first shown.
    void FormCreate(QObject* Sender);
};
