#pragma once

#include "ErrorBox.h"
#include "UnitZalvino.h"

#include <QStringList>
#include <QTest>
#include <memory>

// The worksheet window shown on the platform in use, with the errors it reports collected
// instead of shown in a modal box: a benchmark that sees one has measured something else.
class TShownWorksheet
{
public:
    TShownWorksheet()
    {
        SetErrorReporter([this](const QString& message) { Errors << message; });
        Form = std::make_unique<TFormZalvino>(); // it may report errors while it starts
        Form->show();
        Exposed = QTest::qWaitForWindowExposed(Form.get());
    }
    ~TShownWorksheet()
    {
        Form.reset();
        SetErrorReporter({});
    }

    QStringList Errors;
    std::unique_ptr<TFormZalvino> Form;
    bool Exposed = false;
};
