// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "setup_form.h"

#include "desktop/folders.h"
#include "settings/registry.h"
#include "testing/accessible_tree.h"
#include "testing/control_ink.h"
#include "testing/language.h"
#include "testing/root_side_thread.h"
#include "testing/temp_home.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>

namespace setup {

namespace {

// Processes events until the condition holds or a generous time has passed.
bool waitUntil(const std::function<bool()>& condition) {
    // Ten seconds bound the wait, so a condition that stays false ends in a failed expectation
    // instead of a hanging test run.
    QElapsedTimer timer;
    timer.start();
    // The 20 ms limit applies to one round of pending events, so a busy queue cannot keep the loop
    // from looking at the condition and the clock again.
    while (!condition() && timer.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // The condition is asked once more, so one that came true in the last round still counts
    // although the time is up.
    return condition();
}

// A package folder that is the current folder while it lives.
class PackageFolder {
public:
    // The old current folder is stored before the body changes it, and the folder is made first
    // because setCurrent() fails on a missing path. Declare this object after its TempHome, so
    // that the old folder is back before the home is destroyed.
    explicit PackageFolder(const TempHome& home)
        : folder(home.path() + "/package"), before(QDir::currentPath()) {
        QDir().mkpath(folder);
        QDir::setCurrent(folder);
    }
    ~PackageFolder() { QDir::setCurrent(before); }

    QString path(const QString& name) const { return folder + "/" + name; }
    // The name may contain subfolders, as in "Bilder/Rahmen.jpg"; they are made first because
    // QFile::open() creates none. Adding a name again replaces its content.
    void add(const QString& name, const QByteArray& bytes, bool executable = false) {
        QDir().mkpath(QFileInfo(path(name)).path());
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        // The bytes must reach the file before its time is set: a write that came later, on close,
        // would move the modification time to now.
        file.flush();
        // The fixed date lets the install test tell a copy that took over its source's time from
        // one that carries the time of copying.
        file.setFileTime(QDateTime(QDate(2020, 2, 29), QTime(12, 34, 56)),
                         QFileDevice::FileModificationTime);
        if (executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
    }
    void setupIni(const QByteArray& lines) { add("Setup.ini", lines); }

private:
    QString folder;
    QString before;
};

// installStepByStep() fills the progress and the start callback of recordingSeams() fills started,
// as program and then folder. Both are empty until then.
struct Recorded {
    QStringList progress;
    QStringList started;
};

// A step pause long enough that only the test moves the install on.
TSetupForm::Seams recordingSeams(Recorded& recorded) {
    // 3600000 ms is one hour, so StepTimer does not run out by itself and each step waits for
    // fire(). The callback notes the program instead of starting it. It holds a reference, so the
    // Recorded has to be declared before the form.
    return {3600000, [&recorded](const QString& program, const QString& folder) {
                recorded.started = {program, folder};
            }};
}

// QTimer reacts only to events that carry its own id, so the timer must be active and the id is
// read anew on each call. sendEvent() delivers at once: the timeout has been handled when this
// returns.
void fire(QTimer* timer) {
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
}

// Clicks OK and fires the step timer until the install is over, noting the
// progress line at every pause.
void installStepByStep(TSetupForm& window, Recorded& recorded) {
    window.OKBitBtn->click();
    // The form stops the timer on success and on failure alike, which ends the loop. The label is
    // read before the tick, so the closing "OK" or "Error" is not in the list and has to be read
    // from the label.
    while (window.StepTimer->isActive()) {
        recorded.progress.append(window.FilecopyLabel->text());
        fire(window.StepTimer);
    }
}

// Answers the modal message box the install shows on failure and keeps its text.
class MessageCatcher : public QObject {
public:
    QStringList texts;
    // A modal box holds its caller in a nested event loop, so the answer has to come from a timer,
    // which goes on ticking there. Create the catcher before the install starts.
    MessageCatcher() {
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [this] {
            // The cast gives null when no modal widget is open or when it is not a message box,
            // and the tick then does nothing.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.append(box->text());
                box->accept();
            }
        });
        timer.start();
    }

private:
    QTimer timer;
};

// The event goes straight to the widget, whichever one has the focus. There is no release event,
// so a button would not be clicked by it.
void press(QWidget* widget, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &down);
}

TEST(SetupForm, WithoutSetupIniClosesItselfAfterHalfASecond) {
    TempHome home;
    PackageFolder package(home);
    // Declared before the form, so that the thread serving the form's channel is destroyed after
    // it.
    RootSideThread root(privileged::Purpose::Install);
    TSetupForm form(root.channel(), TSetupForm::Seams{});
    EXPECT_EQ(form.windowTitle(), "Setup");
    // The form has not been shown yet, so isVisible() would be false for every control.
    // isVisibleTo() tells whether the box would appear together with the form.
    EXPECT_FALSE(form.AutostartCheckBox->isVisibleTo(&form));
    // The countdown is already running after the constructor, before show().
    EXPECT_TRUE(form.CloseTimer->isActive());
    EXPECT_EQ(form.CloseTimer->interval(), 500);
    EXPECT_EQ(form.StepTimer->interval(), 500);
    form.show();
    EXPECT_TRUE(waitUntil([&] { return !form.isVisible(); }));
    EXPECT_FALSE(form.CloseTimer->isActive());
}

// Both lists are compared by position with lists built from the form, so a new entry must go to
// the same place in each. captions[0] also serves as the expected hint of Hinweis1, and hints[0]
// as that of the folder field.
struct LanguageCase {
    const char* locale;
    QString welcome;
    QStringList captions; // Hinweis1, Zielordner, Desktop, Abbr, OK, Start
    QStringList hints;    // Zielordner, Desktop, Abbr, OK, Start
};

TEST(SetupForm, EmptySetupIniInEitherLanguage) {
    const QList<LanguageCase> cases = {
        {"de_DE.UTF-8",
         "Willkommen zum  Quendrix Quendrix Setup Setup",
         {"Bitte beenden sie jetzt alle weiteren laufenden Anwendungen",
          "&Zielordner:", "&Desktop:", "&Abbr.", "&OK", "&Start"},
         {"Zielordner", QString::fromUtf8("Erzeuge eine Verknüpfung auf dem Desktop"),
          "Setup abbrechen", "Setup starten", "App starten"}},
        {"C",
         "Welcome to  Quendrix Quendrix Setup Setup",
         {"Please cancel all other applications", "Des.&Folder:", "&Desktop:", "&Cancel", "&OK",
          "&Run"},
         {"Destination folder", "Create a link on the desktop", "Cancel setup", "Start setup",
          "Run application"}},
    };
    for (const LanguageCase& language : cases) {
        SCOPED_TRACE(language.locale);
        TempHome home;
        // The texts are checked right after the form's constructor, so the language has to be in
        // force before the form is built.
        Language locale(language.locale);
        PackageFolder package(home);
        package.setupIni("");
        RootSideThread root(privileged::Purpose::Install);
        TSetupForm form(root.channel(), TSetupForm::Seams{});

        // The title is the program's name followed by " Setup", as "Wecker Setup" shows in the
        // next test, so the name here is "Quendrix Setup".
        EXPECT_EQ(form.windowTitle(), "Quendrix Setup Setup");
        EXPECT_EQ(form.WillkommenLabel->text(), language.welcome);
        // The welcome line and Hinweis1 have no hint of their own in the language's texts, and
        // their tooltips repeat what they show.
        EXPECT_EQ(form.WillkommenLabel->toolTip(), language.welcome);
        // The outer parentheses keep the preprocessor from taking the commas in the braces as
        // separators between macro arguments.
        EXPECT_EQ((QStringList{form.Hinweis1Label->text(), form.ZielordnerLabel->text(),
                               form.DesktopCheckBox->text(), form.AbbrBitBtn->text(),
                               form.OKBitBtn->text(), form.StartBitBtn->text()}),
                  language.captions);
        EXPECT_EQ((QStringList{form.ZielordnerLabel->toolTip(), form.DesktopCheckBox->toolTip(),
                               form.AbbrBitBtn->toolTip(), form.OKBitBtn->toolTip(),
                               form.StartBitBtn->toolTip()}),
                  language.hints);
        EXPECT_EQ(form.Hinweis1Label->toolTip(), language.captions[0]);
        EXPECT_EQ(form.ZielordnerEdit->toolTip(), language.hints[0]);
        EXPECT_EQ(form.ZielordnerEdit->text(), folders::programFiles() + "/Quendrix/Quendrix/");
        EXPECT_EQ(form.AutostartCheckBox->text(), "Autostart:");
        EXPECT_TRUE(textFitsBesideBox(form.DesktopCheckBox));
        EXPECT_TRUE(textFitsBesideBox(form.AutostartCheckBox));
        EXPECT_FALSE(form.AutostartCheckBox->isVisibleTo(&form));
        EXPECT_TRUE(form.DesktopCheckBox->isChecked());
        EXPECT_FALSE(form.StartBitBtn->isEnabled());
        EXPECT_FALSE(form.CloseTimer->isActive());
        EXPECT_EQ(form.size(), QSize(424, 152));
        EXPECT_EQ(form.ZielordnerEdit->geometry(), QRect(96, 56, 306, 24));
        EXPECT_EQ(form.OKBitBtn->geometry(), QRect(240, 112, 75, 25));

        // The check boxes' texts start where the folder label's does, their boxes
        // end at the controls' right edges.
        form.AutostartCheckBox->show();
        // What is drawn is measured, not the widgets' rectangles, because a check box's text and
        // box lie inside its rectangle. The autostart box therefore had to be shown first.
        const int labelLeft = inkOn(form, form.ZielordnerLabel).left();
        for (const QCheckBox* box : {form.DesktopCheckBox, form.AutostartCheckBox}) {
            const QRect ink = inkOn(form, box);
            // The text may start one pixel to either side of the label's.
            EXPECT_LE(std::abs(ink.left() - labelLeft), 1) << box->text().toStdString();
            // QRect::right() is left + width - 1, the last column inside the rectangle, so the box
            // has to reach the widget's very edge.
            EXPECT_EQ(ink.right(), box->geometry().right()) << box->text().toStdString();
        }
    }
}

// "ein " in lower case and with a trailing space still turns the offer on, and the box starts out
// checked. The backslash in front of the folder is dropped: "\Wecker" becomes "/Quendrix/Wecker/"
// below the program files folder.
TEST(SetupForm, AutostartOfferedWhenThePackageSaysSo) {
    TempHome home;
    PackageFolder package(home);
    package.setupIni("PROGRAMMNAME=Wecker\r\nPROGRAMMORDNER=\\Wecker\r\nAUTOSTART=ein \r\n");
    RootSideThread root(privileged::Purpose::Install);
    TSetupForm form(root.channel(), TSetupForm::Seams{});
    EXPECT_EQ(form.windowTitle(), "Wecker Setup");
    EXPECT_TRUE(form.AutostartCheckBox->isVisibleTo(&form));
    EXPECT_TRUE(form.AutostartCheckBox->isChecked());
    EXPECT_EQ(form.ZielordnerEdit->text(), folders::programFiles() + "/Quendrix/Wecker/");
}

// A screen reader names every control by its caption, the folder field by its label.
TEST(SetupForm, EveryControlHasANameInEitherLanguage) {
    for (const char* locale : {"de_DE.UTF-8", "C"}) {
        TempHome home;
        Language language(locale);
        PackageFolder package(home);
        package.setupIni("PROGRAMMNAME=Wecker\r\nPROGRAMMORDNER=\\Wecker\r\nAUTOSTART=ein \r\n");
        RootSideThread root(privileged::Purpose::Install);
        TSetupForm form(root.channel(), TSetupForm::Seams{});
        form.show();
        // The list is joined into one string, so a failure prints the entries themselves and not
        // just how many there are.
        EXPECT_EQ(unnamedControls(&form).join(" | ").toStdString(), "") << locale;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&form)->role(), QAccessible::Dialog);
        const QStringList outline = accessibleOutline(&form);
        // The "&" that marks the shortcut letter is not part of the spoken name: "Des.&Folder:" is
        // read as "Des.Folder:".
        EXPECT_TRUE(outline.contains(QString("EditableText : ") +
                                     (locale[0] == 'C' ? "Des.Folder:" : "Zielordner:")))
            << outline.join('\n').toStdString();
    }
}

TEST(SetupForm, FolderFieldIsNormalisedOnLeavingAndEnterOnlyMovesToOK) {
    TempHome home;
    PackageFolder package(home);
    package.setupIni("PROGRAMMEXE=Wecker\r\n");
    RootSideThread root(privileged::Purpose::Install);
    TSetupForm form(root.channel(), TSetupForm::Seams{});
    form.show();
    QApplication::setActiveWindow(&form);
    // setFocus() sends focus events only in an active window. Without this wait the field would
    // not notice being left, and the checks below would mean nothing, hence the ASSERT.
    ASSERT_TRUE(waitUntil([&] { return form.AbbrBitBtn->hasFocus(); }));

    form.ZielordnerEdit->setFocus();
    form.ZielordnerEdit->setText("D:\\X");
    form.DesktopCheckBox->setFocus();
    // "D:\X" is no absolute path here. Nothing of it is kept; the whole text gives way to a folder
    // below the program files.
    EXPECT_EQ(form.ZielordnerEdit->text(), folders::programFiles() + "/Prgme/");

    form.ZielordnerEdit->setFocus();
    form.ZielordnerEdit->setText("/srv");
    // Focus lost to a popup or to another window will come back to the field, so half-typed text
    // has to stay as it is. Normalising would have turned "/srv" into "/srv/".
    for (const Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        QFocusEvent away(QEvent::FocusOut, reason);
        QApplication::sendEvent(form.ZielordnerEdit, &away);
        EXPECT_EQ(form.ZielordnerEdit->text(), "/srv") << reason;
    }

    form.ZielordnerEdit->setText("/srv/Programs");
    // Enter has the same effect on the text as leaving the field, here the added slash, but it
    // must not set off the OK button it moves to.
    press(form.ZielordnerEdit, Qt::Key_Return);
    EXPECT_TRUE(form.OKBitBtn->hasFocus());
    EXPECT_EQ(form.ZielordnerEdit->text(), "/srv/Programs/");
    // The blank text shows that no install has begun: a click on OK puts the first file's name
    // there at once.
    EXPECT_EQ(form.FilecopyLabel->text(), "     ");
    EXPECT_FALSE(QDir("/srv/Programs").exists());
}

// A missing value, one of another type and one that cannot be read all give "?", so the comparison
// fails with something to print.
QString storedString(const RegistryKey& key, const QString& name) {
    return key.valueType(name) == ValueType::String ? key.readString(name).value_or("?") : "?";
}

QString validationErrors(const QString& entry) {
    QProcess validate;
    validate.start(QStandardPaths::findExecutable("desktop-file-validate"), {entry});
    validate.waitForFinished();
    // The "!" keeps the result from being empty when the tool fails without printing anything,
    // since an empty result means that the entry is valid.
    return validate.exitCode() == 0 ? QString() : QString::fromUtf8(validate.readAll()) + "!";
}

// The program and "Uninstall" have no DATEI line, yet they are copied, ahead of the DATEI files,
// which follow in the order given here. The text before ">" in a LINK line names the shortcut:
// "Hilfe>..." gives "Hilfe.desktop". Changing a line here means changing the expectations of the
// install test.
const QByteArray geburtstageIni = "PROGRAMMNAME=Geburtstage\r\n"
                                  "PROGRAMMEXE=Geburtstage\r\n"
                                  "PROGRAMMORDNER=Geburtstage\r\n"
                                  "VERSION=2.5\r\n"
                                  "GROESSE=1500 KB\r\n"
                                  "BESCHREIBUNG=Erinnert an Geburtstage\r\n"
                                  "AUTOSTART=EIN\r\n"
                                  "DATEI=Geburtstage.ini\r\n"
                                  "DATEI=Bilder\\Rahmen.jpg\r\n"
                                  "LINK=Hilfe>Hilfe.txt;;Hilfetext\r\n"
                                  "DATEI=Hilfe.txt\r\n"
                                  "LINK=Entfernen>Uninstall;Geburtstage;Entfernt Geburtstage\r\n";

// The names on disk have to match the ini, with "/" where it writes "\". The two programs are
// marked as executable because the copy has to keep that right.
void fillGeburtstagePackage(PackageFolder& package) {
    package.setupIni(geburtstageIni);
    package.add("Geburtstage", "#!/bin/sh\n", true);
    package.add("Uninstall", "#!/bin/sh\n", true);
    package.add("Geburtstage.ini", "01.01. Neujahr\r\n");
    package.add("Bilder/Rahmen.jpg", QByteArray(200000, 'j'));
    package.add("Hilfe.txt", "Hilfe");
}

TEST(SetupForm, InstallRunThroughTheWindow) {
    // validationErrors() has nothing to run without the tool, so its results count only once the
    // tool has been found.
    ASSERT_FALSE(QStandardPaths::findExecutable("desktop-file-validate").isEmpty())
        << "desktop-file-utils is needed";
    TempHome home;
    PackageFolder package(home);
    fillGeburtstagePackage(package);
    Recorded recorded;
    RootSideThread root(privileged::Purpose::Install);
    TSetupForm window(root.channel(), recordingSeams(recorded));
    window.show();
    const QString target = folders::programFiles() + "/Quendrix/Geburtstage/";
    ASSERT_EQ(window.ZielordnerEdit->text(), target);

    // Should an error box appear against expectation, it is answered and shows up in texts instead
    // of blocking the run.
    MessageCatcher messages;
    installStepByStep(window, recorded);

    EXPECT_EQ(window.FilecopyLabel->text(), "OK");
    EXPECT_TRUE(window.StartBitBtn->isEnabled());
    EXPECT_TRUE(messages.texts.isEmpty());
    // File names appear as the ini spells them, backslash included. The store entries and the
    // shortcuts follow as one step each after the last file.
    EXPECT_EQ(recorded.progress,
              (QStringList{"Geburtstage", "Uninstall", "Geburtstage.ini", "Bilder\\Rahmen.jpg",
                           "Hilfe.txt", "Set registry", "Create link"}));

    for (const QString& file : QStringList{"Geburtstage", "Uninstall", "Geburtstage.ini",
                                           "Bilder/Rahmen.jpg", "Hilfe.txt"}) {
        SCOPED_TRACE(file.toStdString());
        const QFileInfo copy(target + file);
        EXPECT_EQ(copy.size(), QFileInfo(package.path(file)).size());
        EXPECT_EQ(copy.lastModified(), QDateTime(QDate(2020, 2, 29), QTime(12, 34, 56)));
    }
    EXPECT_TRUE(QFileInfo(target + "Geburtstage").isExecutable());

    const auto appPath = RegistryKey::openReadOnly(
        Hive::LocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Geburtstage");
    ASSERT_TRUE(appPath);
    EXPECT_EQ(storedString(*appPath, ""), target + "Geburtstage");
    // "Path" is stored without the closing slash, unlike InstallLocation below, which keeps it.
    EXPECT_EQ(storedString(*appPath, "Path"), target.chopped(1));

    const auto uninstall = RegistryKey::openReadOnly(
        Hive::LocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Geburtstage");
    ASSERT_TRUE(uninstall);
    EXPECT_EQ(storedString(*uninstall, "DisplayName"), "Quendrix Geburtstage");
    EXPECT_EQ(storedString(*uninstall, "DisplayIcon"), target + "Geburtstage");
    EXPECT_EQ(storedString(*uninstall, "DisplayVersion"), "2.5");
    // "GROESSE=1500 KB" is stored as the bare number 1500.
    EXPECT_EQ(uninstall->readDWord("EstimatedSize"), 1500u);
    EXPECT_EQ(storedString(*uninstall, "InstallLocation"), target);
    EXPECT_EQ(storedString(*uninstall, "UninstallString"), target + "Uninstall Geburtstage");
    EXPECT_EQ(storedString(*uninstall, "Publisher"), "Quendrix");
    EXPECT_EQ(storedString(*uninstall, "HelpLink"), "https://www.quendrix.example/index.htm");
    // The eight values checked above are all there may be, so a ninth one fails here.
    EXPECT_EQ(uninstall->valueNames().size(), 8);

    const auto run = RegistryKey::openReadOnly(Hive::CurrentUser,
                                               "Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    ASSERT_TRUE(run);
    // The autostart box was left checked, so the program is entered for the user who runs setup,
    // not for the whole machine as the two entries above are.
    EXPECT_EQ(run->readString("Geburtstage"), target + "Geburtstage");
    EXPECT_TRUE(QFile::exists(folders::userAutostart() + "/Geburtstage.desktop"));

    const QString menu = folders::commonPrograms() + "/Quendrix/Geburtstage/";
    // entryList() sorts by name. "Geburtstage.desktop" comes without a LINK line in the ini; the
    // other two stem from one each.
    EXPECT_EQ(QDir(menu).entryList(QDir::Files),
              (QStringList{"Entfernen.desktop", "Geburtstage.desktop", "Hilfe.desktop"}));
    for (const QString& entry :
         {menu + "Entfernen.desktop", menu + "Geburtstage.desktop", menu + "Hilfe.desktop",
          folders::desktop() + "/Geburtstage.desktop"})
        EXPECT_EQ(validationErrors(entry), "") << entry.toStdString();

    window.StartBitBtn->click();
    EXPECT_EQ(recorded.started, (QStringList{target + "Geburtstage", target}));
    // Starting the program also changes this process's current folder. currentPath() has no
    // closing slash, so one is added for the comparison.
    EXPECT_EQ(QDir::currentPath() + "/", target);
    EXPECT_TRUE(waitUntil([&] { return !window.isVisible(); }));
}

// As root, rights cannot be taken away; a file where the store's folder must go
// makes the machine side just as unwritable.
TEST(SetupForm, WithoutWriteAccessToTheMachineSide) {
    TempHome home;
    PackageFolder package(home);
    fillGeburtstagePackage(package);
    QDir().mkpath(home.systemRoot() + "/var");
    // The temporary QFile creates an empty file and closes it at the end of the statement. No
    // folder can be made below a plain file, whoever asks.
    QFile(home.systemRoot() + "/var/lib").open(QIODevice::WriteOnly);
    Recorded recorded;
    RootSideThread root(privileged::Purpose::Install);
    TSetupForm window(root.channel(), recordingSeams(recorded));
    window.show();

    MessageCatcher messages;
    installStepByStep(window, recorded);

    EXPECT_EQ(window.FilecopyLabel->text(), "Error");
    EXPECT_EQ(messages.texts, QStringList{"Please run setup as administrator!"});
    EXPECT_FALSE(window.StartBitBtn->isEnabled());
    // The files are copied first, so the failure shows only at the store entries. The shortcuts
    // would come after that step, which is why neither the menu nor the desktop has one.
    EXPECT_EQ(recorded.progress.last(), "Set registry");
    EXPECT_FALSE(QDir(folders::commonPrograms()).exists());
    EXPECT_FALSE(QFile::exists(folders::desktop() + "/Geburtstage.desktop"));
    EXPECT_TRUE(window.isVisible());
}

// The copy goes on in steps of the event loop: a posted event is delivered
// between two files, and a close waits until the run is over.
TEST(SetupForm, WindowAnswersDuringTheCopyAndClosesOnlyAfterIt) {
    TempHome home;
    PackageFolder package(home);
    fillGeburtstagePackage(package);
    RootSideThread root(privileged::Purpose::Install);
    // With a pause of 0 the steps follow each other as fast as the event loop turns. The start
    // callback can stay empty because Start is not clicked here.
    TSetupForm window(root.channel(), TSetupForm::Seams{0, {}});
    window.show();
    const QString target = window.ZielordnerEdit->text();

    window.OKBitBtn->click();
    // The click returns before the copying is done, with the first file already announced.
    EXPECT_EQ(window.FilecopyLabel->text(), "Geburtstage");
    QString shownMeanwhile;
    // It starts as true, so the check below fails if the callback did not run at all.
    bool lastFileCopied = true;
    // Queued after the click, this runs in waitUntil() in between the install's own steps. The
    // locals it refers to live until the end of the test.
    QTimer::singleShot(0, &window, [&] {
        shownMeanwhile = window.FilecopyLabel->text();
        lastFileCopied = QFile::exists(target + "Hilfe.txt");
        window.AbbrBitBtn->click();
    });
    ASSERT_TRUE(waitUntil([&] { return !shownMeanwhile.isEmpty(); }));
    // How far the copy has come by then depends on timing, so any file but the last is accepted.
    EXPECT_TRUE((QStringList{"Geburtstage", "Uninstall", "Geburtstage.ini", "Bilder\\Rahmen.jpg"})
                    .contains(shownMeanwhile))
        << shownMeanwhile.toStdString();
    EXPECT_FALSE(lastFileCopied);

    EXPECT_TRUE(waitUntil([&] { return !window.isVisible(); }));
    // "OK" and the last file prove that the cancel click did not cut the run short but merely
    // closed the window afterwards.
    EXPECT_EQ(window.FilecopyLabel->text(), "OK");
    EXPECT_TRUE(QFile::exists(target + "Hilfe.txt"));
}

} // namespace

} // namespace setup
