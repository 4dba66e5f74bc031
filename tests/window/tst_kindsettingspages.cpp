#include "DrillSettingsDialog.h"
#include "KindSettingsPages.h"
#include "ProblemSettingsDialog.h"
#include "SettingsFile.h"

#include <QDialog>
#include <QtTest>

Q_DECLARE_METATYPE(const TKindRow*)

// Each kind's settings page as the window gets it from the kind's row.
class tst_KindSettingsPages : public QObject
{
    Q_OBJECT

private slots:
    void eachKindBringsItsOwnPage_data();
    void eachKindBringsItsOwnPage();
    void aPageRemembersWhatWasTakenForItsKindAlone_data();
    void aPageRemembersWhatWasTakenForItsKindAlone();
};

namespace {

// Every row, or only those with a page of their own.
void AddRows(bool withPagesOnly)
{
    QTest::addColumn<const TKindRow*>("row");
    for (const TKindRow& row : KindRows) {
        if (!withPagesOnly || SettingsPageOf(row))
            QTest::newRow(QByteArray(row.MenuItem).replace("&", "")) << &row;
    }
}

} // namespace

void tst_KindSettingsPages::eachKindBringsItsOwnPage_data()
{
    AddRows(false);
}

// The cups are set up in the window's panel and have no page; a school kind opens the dialog of
// its containers, a kind whose problems are written the one of its row's choices, each set up
// with the sheet shown, and the settings it takes come back as chosen.
void tst_KindSettingsPages::eachKindBringsItsOwnPage()
{
    QFETCH(const TKindRow*, row);
    const TKindSettingsPage* page = SettingsPageOf(*row);
    QCOMPARE(page == nullptr, row->SettingsPage == TSettingsPage::Panel);
    if (!page)
        return;
    QWidget window;
    std::optional<TSheetSettings> taken;
    page->Open(
        row->Defaults(), &window, [&taken](const TSheetSettings& chosen) { taken = chosen; });
    auto* dialog = window.findChild<QDialog*>();
    QVERIFY(dialog);
    const bool school = qobject_cast<TProblemSettingsDialog*>(dialog) != nullptr;
    const bool written = qobject_cast<TDrillSettingsDialog*>(dialog) != nullptr;
    QCOMPARE(school, row->SettingsPage == TSettingsPage::SchoolContainers);
    QCOMPARE(written, row->SettingsPage == TSettingsPage::WrittenChoices);
    dialog->accept();
    QTRY_VERIFY(taken.has_value());
    QCOMPARE(*taken, row->Defaults());
}

void tst_KindSettingsPages::aPageRemembersWhatWasTakenForItsKindAlone_data()
{
    AddRows(true);
}

// What a kind's page remembers is read back for that kind, and every other kind still reads
// what it read before.
void tst_KindSettingsPages::aPageRemembersWhatWasTakenForItsKindAlone()
{
    QFETCH(const TKindRow*, row);
    const TKindSettingsPage* page = SettingsPageOf(*row);
    TSettingsFile file;
    std::vector<TSheetSettings> before;
    for (const TKindRow& other : KindRows) {
        const TKindSettingsPage* otherPage = SettingsPageOf(other);
        before.push_back(
            otherPage ? otherPage->Remembered(other, file.Settings) : TSheetSettings());
    }
    TSheetSettings chosen = page->Remembered(*row, file.Settings);
    QCOMPARE(chosen, row->Defaults());
    if (row->SettingsPage == TSettingsPage::SchoolContainers)
        chosen.UpperEnd -= chosen.Step;
    else
        chosen.Choices.PlaceTable = (row->Offers & OffersPlaceTable) != 0;
    page->Remember(chosen, file.Settings);
    for (std::size_t i = 0; i < KindRows.size(); ++i) {
        const TKindSettingsPage* otherPage = SettingsPageOf(KindRows[i]);
        if (!otherPage)
            continue;
        const TSheetSettings read = otherPage->Remembered(KindRows[i], file.Settings);
        QCOMPARE(read, &KindRows[i] == row ? chosen : before[i]);
    }
}

QTEST_MAIN(tst_KindSettingsPages)
#include "tst_kindsettingspages.moc"
