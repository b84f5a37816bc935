#include "uninstall_form.h"

#include "setup_form.h"

#include "platform/folders.h"
#include "platform/registry.h"
#include "testing/ink.h"
#include "testing/temp_home.h"
#include "widgets/text_left_check_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const QString versionKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\");

// Sets the locale the install language follows for the test's length.
class Language {
public:
    explicit Language(const char* locale) : saved(qgetenv("LC_ALL")) { qputenv("LC_ALL", locale); }
    ~Language() { qputenv("LC_ALL", saved); }

private:
    QByteArray saved;
};

void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
}

void writeEntry(const QString& name, const QString& folder) {
    auto entry =
        RegistryKey::openForWriting(Hive::LocalMachine, versionKey + "Uninstall\\" + name, true);
    ASSERT_TRUE(entry);
    entry->writeString("DisplayName", "Quendrix " + name);
    entry->writeString("UninstallString", folder + "Uninstall " + name);
}

// Every file, folder and link below the folder, relative to it.
QSet<QString> everythingBelow(const QString& folder) {
    QSet<QString> found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.insert(it.next().mid(folder.size() + 1));
    return found;
}

// Whether the box's whole text fits before the box.
bool textFitsBesideBox(const QCheckBox* box) {
    const auto* textLeft = qobject_cast<const TextLeftCheckBox*>(box);
    return textLeft && box->fontMetrics().horizontalAdvance(QString(box->text()).remove('&')) <
                           textLeft->boxRect().left();
}

// The box's text starts where the question's does, its box ends at its right edge.
void expectTextAtTheLeftEdge(TUninstallForm& form) {
    const auto inkOn = [&form](const QWidget* control) {
        return inkBounds(pictureOf(form, control->geometry()), backgroundOf(form))
            .translated(control->pos());
    };
    const QRect box = inkOn(form.DatenCheckBox);
    EXPECT_LE(std::abs(box.left() - inkOn(form.Frage12Label).left()), 1);
    EXPECT_EQ(box.right(), form.DatenCheckBox->geometry().right());
}

QStringList subKeys(Hive hive, const QString& key) {
    const auto opened = RegistryKey::openReadOnly(hive, key);
    return opened ? opened->subKeyNames() : QStringList();
}

// Installs the package with the Setup window, as its autostart and desktop
// boxes propose.
void installPackage(const char* folder) {
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder)) << "the package folder is built first";
    TSetupForm setup(TSetupForm::Seams{[] {}, [](const QString&, const QString&) {}});
    ASSERT_TRUE(setup.AutostartCheckBox->isChecked());
    setup.OKBitBtn->click();
    QDir::setCurrent(before);
    ASSERT_EQ(setup.FilecopyLabel->text(), "OK");
}

TEST(UninstallForm, RoundTripRemovesAllThatSetupWroteButTheUsersDocuments) {
    TempHome home;
    Language language("de_DE.UTF-8");
    // The folders a system has before any install.
    for (const QString& folder : {folders::programFiles(), folders::commonPrograms(),
                                  folders::commonStartup(), folders::userAutostart()})
        QDir().mkpath(folder);
    const QString documents = folders::documents() + "/Geburtstage/";
    touch(documents + "Geburtstage.ini");
    const QSet<QString> before = everythingBelow(home.path());

    installPackage(GEBURTSTAGE_PACKAGE);
    const QString installed = folders::programFiles() + "/Quendrix/Geburtstage/";
    ASSERT_TRUE(QFile::exists(installed + "Uninstall"));
    ASSERT_TRUE(QFile::exists(folders::userAutostart() + "/Geburtstage.desktop"));
    ASSERT_TRUE(QFile::exists(folders::desktop() + "/Geburtstage.desktop"));
    // What the program keeps for itself, and a link in I to the user's data.
    auto settings =
        RegistryKey::openForWriting(Hive::CurrentUser, "Software\\Quendrix\\Geburtstage", true);
    settings->writeString("Top", "100");
    touch(folders::localAppData() + "/Quendrix/Geburtstage/cache.dat");
    QFile::link(documents, installed + "Dokumente");

    int pauses = 0;
    TUninstallForm form({"Geburtstage"}, {[&] { ++pauses; }});
    form.show();
    EXPECT_EQ(form.Frage12Label->text(),
              QString::fromUtf8("Soll Quendrix Geburtstage vollständig entfernt werden"));
    ASSERT_TRUE(form.OKBitBtn->isEnabled());
    form.DatenCheckBox->click();
    form.OKBitBtn->click();

    EXPECT_EQ(form.Frage12Label->text(), "Quendrix Geburtstage wurde entfernt");
    EXPECT_EQ(form.Frage34Label->text(), "");
    EXPECT_EQ(pauses, 1);
    EXPECT_FALSE(form.isVisible());

    const QSet<QString> makersFolders = {
        "system/opt/Quendrix", "system/usr/local/share/applications/Quendrix", "data/Quendrix"};
    const QSet<QString> stores = {
        "config/Quendrix", "config/Quendrix/registry.db", "system/var",
        "system/var/lib",  "system/var/lib/Quendrix",     "system/var/lib/Quendrix/registry.db"};
    EXPECT_EQ(everythingBelow(home.path()) - before, makersFolders + stores);
    EXPECT_EQ(before - everythingBelow(home.path()), QSet<QString>());
    EXPECT_EQ(subKeys(Hive::LocalMachine, versionKey + "Uninstall"), QStringList());
    EXPECT_EQ(subKeys(Hive::LocalMachine, versionKey + "App Paths"), QStringList());
    EXPECT_EQ(subKeys(Hive::CurrentUser, "Software\\Quendrix"), QStringList());
}

TEST(UninstallForm, WeckerRoundTripLeavesOnlyTheMakersFoldersAndStores) {
    TempHome home;
    Language language("de_DE.UTF-8");
    for (const QString& folder : {folders::programFiles(), folders::commonPrograms(),
                                  folders::commonStartup(), folders::userAutostart()})
        QDir().mkpath(folder);
    const QSet<QString> before = everythingBelow(home.path());

    installPackage(WECKER_PACKAGE);
    ASSERT_TRUE(QFile::exists(folders::programFiles() + "/Quendrix/Wecker/Wecker"));
    TUninstallForm form({"Wecker"}, {[] {}});
    form.DatenCheckBox->click();
    form.OKBitBtn->click();

    const QSet<QString> makersFolders = {"system/opt/Quendrix",
                                         "system/usr/local/share/applications/Quendrix"};
    const QSet<QString> stores = {"system/var", "system/var/lib", "system/var/lib/Quendrix",
                                  "system/var/lib/Quendrix/registry.db"};
    EXPECT_EQ(everythingBelow(home.path()) - before, makersFolders + stores);
    EXPECT_EQ(before - everythingBelow(home.path()), QSet<QString>());
}

TEST(UninstallForm, WithoutArgumentsOnlyNoRemains) {
    TempHome home;
    Language language("de_DE.UTF-8");
    TUninstallForm form({}, {[] {}});
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(form.windowTitle(), "Uninstall");
    EXPECT_EQ(form.Frage12Label->text(), QString::fromUtf8("Soll  vollständig entfernt werden"));
    EXPECT_EQ(form.Frage34Label->text(), QString::fromUtf8("und alle Dateien im Ordner ") +
                                             folders::system("tmp/XXXXXXXX") +
                                             QString::fromUtf8("/ gelöscht werden ?"));
    EXPECT_FALSE(form.OKBitBtn->isEnabled());
    EXPECT_EQ(
        QStringList({form.DatenCheckBox->text(), form.AbbrBitBtn->text(), form.OKBitBtn->text()}),
        QStringList({QString::fromUtf8("Daten löschen"), "&Nein", "&Ja"}));
    EXPECT_TRUE(textFitsBesideBox(form.DatenCheckBox));
    expectTextAtTheLeftEdge(form);
    EXPECT_FALSE(form.DatenCheckBox->isChecked());
    EXPECT_TRUE(form.AbbrBitBtn->isEnabled());
    QTest::keyClick(form.DatenCheckBox, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST(UninstallForm, EnglishTextsWidthAndEnterAnswersNo) {
    TempHome home;
    Language language("C");
    const QString longFolder =
        folders::programFiles() + "/Quendrix/Ein sehr langer Ordnername fuer Geburtstage/";
    writeEntry("Geburtstage", longFolder);
    touch(longFolder + "Geburtstage");

    TUninstallForm form({"Geburtstage"}, {[] {}});
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(form.Frage12Label->text(), "Uninstall Quendrix Geburtstage ");
    EXPECT_EQ(form.Frage34Label->text(), "and delete all files in folder " + longFolder + " ?");
    EXPECT_EQ(QStringList({form.DatenCheckBox->text(), form.DatenCheckBox->statusTip(),
                           form.AbbrBitBtn->text(), form.OKBitBtn->text()}),
              QStringList({"Delete data", "Delete temporary data", "No", "Yes"}));
    EXPECT_TRUE(form.DatenCheckBox->toolTip().isEmpty());
    EXPECT_TRUE(textFitsBesideBox(form.DatenCheckBox));
    expectTextAtTheLeftEdge(form);

    const int wider = std::max(form.Frage12Label->width(), form.Frage34Label->width());
    EXPECT_GT(wider + 30, 424);
    EXPECT_EQ(form.width(), wider + 30);
    EXPECT_EQ(form.height(), 90);
    EXPECT_EQ(form.AbbrBitBtn->geometry(), QRect(256, 56, 75, 25));
    EXPECT_EQ(form.OKBitBtn->geometry(), QRect(form.width() - 84, 56, 75, 25));
    EXPECT_TRUE(form.OKBitBtn->isEnabled());

    ASSERT_TRUE(form.AbbrBitBtn->hasFocus());
    QTest::keyClick(form.AbbrBitBtn, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(QFile::exists(longFolder + "Geburtstage"));
    EXPECT_EQ(subKeys(Hive::LocalMachine, versionKey + "Uninstall"), QStringList{"Geburtstage"});
}

TEST(UninstallForm, ShortTextsKeepYesClearOfNo) {
    TempHome home;
    Language language("C");
    writeEntry("X", "/x/");
    TUninstallForm form({"X"}, {[] {}});
    EXPECT_LT(form.Frage34Label->width() + 30, 424);
    EXPECT_EQ(form.width(), 424);
    EXPECT_EQ(form.OKBitBtn->geometry(), QRect(340, 56, 75, 25));
}

} // namespace
