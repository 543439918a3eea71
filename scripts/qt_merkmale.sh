# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by windows_abhaengigkeiten.sh and web_abhaengigkeiten.sh: the parts
# of qtbase that the program never uses, switched off with Qt's own FEATURE_
# options, for the static Qt of both platforms; each line says why the
# program does without them. Whatever depends on a part that is off goes
# with it (Qt's configure sees to that). The window's pixels and every suite
# are the same with and without them.
#
#   qt_merkmale_aus   prints the options, one a line: -DFEATURE_<name>=OFF
qt_merkmale_aus() {
    sed -e 's/#.*//' <<'LISTE' | tr -s ' \n' '\n' | sed -e '/^$/d' -e 's/.*/-DFEATURE_&=OFF/'
sql sql_sqlite system_sqlite dbus network xml concurrent printsupport  # none of these modules is linked
system_zlib system_png system_jpeg system_freetype system_harfbuzz system_pcre2  # Qt's own copies, inside the program
icu                       # the locale's separators come from Qt's own CLDR data
zstd brotli               # resources are compressed with zlib
jpeg gif ico movie        # the only images are PNG (the icons, the style's own) and the frame's XPM
picture pdf               # nothing recorded, printed or written as PDF
textodfwriter textmarkdownreader textmarkdownwriter  # the box's text is plain text
style_stylesheet          # no style sheet: the window draws through its own Fusion style
graphicsview graphicseffect  # no scenes, no effects on widgets
dockwidget statusbar mdiarea  # one fixed window (the main window, its tool bar and menu bar stay: Qt's compatibility code needs them)
tabwidget tabbar toolbox stackedwidget splitter  # no pages, no panes
treeview treewidget listview listwidget columnview  # the grids are tables
combobox fontcombobox completer datawidgetmapper  # the edits offer no lists
spinbox datetimeedit calendarwidget dial lcdnumber progressbar  # not in the window
commandlinkbutton keysequenceedit textbrowser syntaxhighlighter splashscreen  # nor these
errormessage inputdialog colordialog filedialog fontdialog progressdialog wizard  # the one box is the program's own dialog (QMessageBox stays: the widgets' accessibility needs it)
undoview undocommand undostack undogroup  # the edits keep their own undo
filesystemwatcher  # no file is watched (the file system model stays: the header of all widgets includes it)
systemtrayicon sessionmanager whatsthis  # none of these is offered
sharedmemory systemsemaphore  # one process, on its own
sortfilterproxymodel identityproxymodel transposeproxymodel concatenatetablesproxymodel stringlistmodel  # the grids' models are the tables' own
jalalicalendar hijricalendar islamiccivilcalendar  # no dates at all
LISTE
}
