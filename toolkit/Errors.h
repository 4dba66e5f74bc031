#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// An error raised inside a handler. It ends that handler and every handler it was nested in;
// the entry point where Qt handed over control (Dispatch) shows its message in the error box.
class EToolkitError : public std::exception
{
public:
    explicit EToolkitError(const QString& message);

    const QString& Message() const { return FMessage; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// Indexing a list outside its items.
class EListError : public EToolkitError
{
public:
    explicit EListError(qint64 index);
};

// The printer cannot do what was asked of it (no default printer, an unsupported setting).
class EPrinterError : public EToolkitError
{
public:
    using EToolkitError::EToolkitError;
};
