#pragma once

class QBoxLayout;
class QDialog;
class QLabel;
class QPushButton;
class QString;

// What every 問題の設定 dialog has under its choices: a line that says in red why the choices
// cannot be taken, then OK, offered only while that line is empty, and キャンセル.

// Adds the line, empty and of the size the dialog gave it, and the buttons at the foot of
// `layout`; OK calls the dialog's accept(). Returns OK.
QPushButton* AddProblemLineAndButtons(QDialog& dialog, QBoxLayout& layout, QLabel& line);
// Shows `problem` in the line and offers OK only without one; answers whether the choices can be
// taken.
bool ShowProblem(QLabel& line, QPushButton& ok, const QString& problem);
