/*
 * Stores each message in UTF-8 too, so what() returns a lasting pointer.
 */
#include "Errors.h"

EToolkitError::EToolkitError(const QString& message)
    : FMessage(message)
    , FUtf8(message.toUtf8())
{
}

EListError::EListError(qint64 index)
    : EToolkitError(QStringLiteral("リストのインデックスが範囲を超えています (%1)").arg(index))
{
}
