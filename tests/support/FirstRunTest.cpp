/*
 * Checks the temporary folder once, then clears the settings group before each test function.
 */
#include "FirstRunTest.h"

#include "ProgramSettings.h"
#include "ScratchSettings.h"

#include <QtTest>

TFirstRunTest::TFirstRunTest(const QString& group)
    : FGroup(group)
{ }

QString TFirstRunTest::FilePath(const QString& name) const
{
    return FDir.filePath(name);
}

QString TFirstRunTest::Folder() const
{
    return FDir.path();
}

QString TFirstRunTest::DataTagFileName()
{
    // A tag may hold characters that a file name cannot, so its hash is used.
    return QString::number(qHash(QByteArray(QTest::currentDataTag())));
}

void TFirstRunTest::initTestCase()
{
    QVERIFY(FDir.isValid());
}

void TFirstRunTest::init()
{
    // This comes first, so that the group is removed from the scratch settings.
    UseScratchSettings();
    TProgramSettings().remove(FGroup);
}
