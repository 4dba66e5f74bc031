#pragma once

#include <QStringList>

// Collects the messages the error box would show, instead of showing a modal box, for as long
// as it lives.
class TErrorCatcher
{
public:
    TErrorCatcher();
    ~TErrorCatcher();
    TErrorCatcher(const TErrorCatcher&) = delete;
    TErrorCatcher& operator=(const TErrorCatcher&) = delete;

    QStringList Errors;
};
