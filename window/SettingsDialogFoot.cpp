/*
 * Lays out the foot once, then refreshes it from a problem text; the caller keeps the label and
 * the returned button for each refresh.
 */
#include "SettingsDialogFoot.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

QPushButton* AddProblemLineAndButtons(QDialog& dialog, QBoxLayout& layout, QLabel& line)
{
    line.setObjectName(QStringLiteral("LabelProblem"));
    line.setWordWrap(true);
    line.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // palette() gives a read-only reference, so the colour goes into a copy that is set back.
    QPalette red = line.palette();
    red.setColor(QPalette::WindowText, Qt::red);
    line.setPalette(red);
    layout.addWidget(&line);

    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
    // OK is still enabled here, whatever the choices are; ShowProblem is what ties it to the line.
    return ok;
}

bool ShowProblem(QLabel& line, QPushButton& ok, const QString& problem)
{
    line.setText(problem);
    ok.setEnabled(problem.isEmpty());
    return problem.isEmpty();
}
