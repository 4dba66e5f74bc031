/*
 * Routes reported errors into Errors until destruction sets an empty reporter.
 */
#include "ErrorCatcher.h"

#include "ErrorBox.h"

TErrorCatcher::TErrorCatcher()
{
    SetErrorReporter([this](const QString& message) { Errors << message; });
}

TErrorCatcher::~TErrorCatcher()
{
    SetErrorReporter({});
}
