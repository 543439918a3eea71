// SPDX-License-Identifier: GPL-3.0-or-later
// What the window relies on from the application: its title and the user's
// decimal separator, both set up once the application object exists.
#pragma once

#include <QString>

#include <functional>

class QApplication;
class QObject;

// The title taken from the executable's file name: without its directory,
// cut at its first ".", every character after the first in lower case.
QString Anwendungstitel(const QString& programmdatei);

// The title of the running program, as set by AnwendungEinrichten.
const QString& Titel();

// The first character of the user's locale setting for the decimal point,
// or "." when there is none.
QString DezimaltrennerDesSystems();

// Hands `uebernehmen` the separator again, read anew, each time the system
// announces a change of its settings, for as long as `empfaenger` lives.
void DezimaltrennerVerfolgen(QObject* empfaenger, std::function<void(const QString&)> uebernehmen);

// Sets up the application object once it exists: the title, the style, the
// icon and the accessibility of the controls.
void AnwendungEinrichten(QApplication& app);
