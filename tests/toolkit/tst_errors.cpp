/*
 * Checks that EListError puts the offending index into its message, and that Message() and what()
 * give the same text, the latter as UTF-8.
 */
#include "Errors.h"

#include <QTest>

// The errors' messages, as the error box shows them.
class TestErrors : public QObject
{
    Q_OBJECT

private slots:
    void listErrorMessage_data();
    void listErrorMessage();
};

void TestErrors::listErrorMessage_data()
{
    QTest::addColumn<qint64>("index");
    QTest::addColumn<QString>("message");

    QTest::newRow("index 0") << qint64(0) << "リストのインデックスが範囲を超えています (0)";
    QTest::newRow("negative index")
        << qint64(-1) << "リストのインデックスが範囲を超えています (-1)";
    // 5000000000 is above 4294967295, so an index cut to 32 bits would show as 705032704.
    QTest::newRow("beyond 32 bits")
        << qint64(5000000000) << "リストのインデックスが範囲を超えています (5000000000)";
}

void TestErrors::listErrorMessage()
{
    QFETCH(qint64, index);
    QFETCH(QString, message);

    const EListError error(index);
    QCOMPARE(error.Message(), message);
    QCOMPARE(QString::fromUtf8(error.what()), message);
}

QTEST_MAIN(TestErrors)
#include "tst_errors.moc"
