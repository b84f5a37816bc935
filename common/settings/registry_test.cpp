// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/desktop_entry_reading.h"
#include "desktop/folders.h"
#include "settings/registry.h"
#include "settings/registry_mapped.h"
#include "testing/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Tests the registry through RegistryKey, deleteRegistryTree and the command line tool, and looks
// at the files they leave on disk. A test makes its TempHome before it touches the registry, so
// the folders, the store and the autostart entries belong to that test. The tests cover stored
// keys, the Run key with its desktop entries, the read-only mapped keys, and the tool's output and
// exit codes. Two of them let processes write at the same time and count what arrived. Some keep a
// key open while the tool or another key works on the same store, so changes must show across
// connections.
const QString quendrixKey = QStringLiteral("Software\\Quendrix\\Geburtstage");
const QString runKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");

// A file that cannot be opened reads as empty, so a missing one shows up as a failed comparison.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QStringList sorted(QStringList list) {
    // Lets a test compare names without relying on the order in which stored and mapped ones are
    // listed.
    list.sort(Qt::CaseInsensitive);
    return list;
}

struct ToolResult {
    int exitCode = -1;
    QString out;
    QString err;
};

ToolResult runTool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(QUENDRIX_REG_TOOL), arguments);
    process.waitForFinished(60000);
    // A crash becomes -1, which is no exit code of a normal end. A test that expects 1 for refused
    // input therefore cannot pass on a crash.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

TEST(Registry, TypesAreKeptApart) {
    TempHome home;
    auto key = RegistryKey::openForWriting(Hive::CurrentUser, quendrixKey, true);
    ASSERT_TRUE(key);
    EXPECT_TRUE(key->writeString("Top", "100"));
    EXPECT_TRUE(key->writeDWord("Left", 200));
    EXPECT_TRUE(key->writeExpandString("Pfad", "%HOME%\\x"));

    EXPECT_EQ(key->valueType("Top"), ValueType::String);
    EXPECT_EQ(key->readString("Top"), QString("100"));
    // A typed read answers for its own type alone: the text "100" is not turned into a number, nor
    // the number 200 into text.
    EXPECT_FALSE(key->readDWord("Top"));
    EXPECT_FALSE(key->readExpandString("Top"));

    EXPECT_EQ(key->valueType("Left"), ValueType::DWord);
    EXPECT_EQ(key->readDWord("Left"), 200u);
    EXPECT_FALSE(key->readString("Left"));

    EXPECT_EQ(key->valueType("Pfad"), ValueType::ExpandString);
    // The text comes back with "%HOME%" in it: reading does not expand the variable.
    EXPECT_EQ(key->readExpandString("Pfad"), QString("%HOME%\\x"));
    EXPECT_FALSE(key->readString("Pfad"));

    EXPECT_EQ(key->valueType("Missing"), ValueType::Missing);

    // Written again with another type, the value takes the new one.
    EXPECT_TRUE(key->writeDWord("Top", 0xffffffffu));
    // With all 32 bits set the number must come back as 4294967295, not as a negative one, and the
    // text "100" under the same name must be gone.
    EXPECT_EQ(key->readDWord("Top"), 0xffffffffu);
    EXPECT_FALSE(key->readString("Top"));

    // A reader that opens the key later sees the same.
    auto reader = RegistryKey::openReadOnly(Hive::CurrentUser, quendrixKey);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->readDWord("Left"), 200u);
    EXPECT_EQ(sorted(reader->valueNames()), (QStringList{"Left", "Pfad", "Top"}));
}

TEST(Registry, StoreFolderIsMadeOnFirstWriteForTheUserAlone) {
    TempHome home;
    const QString folder = folders::userConfig() + "/Quendrix";
    // Opening for reading must not create anything, so the folder is still missing afterwards.
    EXPECT_FALSE(RegistryKey::openReadOnly(Hive::CurrentUser, quendrixKey));
    EXPECT_FALSE(QFileInfo::exists(folder));
    ASSERT_TRUE(RegistryKey::openForWriting(Hive::CurrentUser, quendrixKey, true));
    const QFileInfo info(folder);
    ASSERT_TRUE(info.isDir());
    // Qt gives each class of users one hex digit: 0x0070 is the group, 0x0007 are the others. A
    // folder of mode 0700 leaves both at zero.
    EXPECT_EQ(info.permissions() & 0x0077, 0); // no group or other bits
    EXPECT_EQ(QFileInfo(folder + "/registry.db").permissions() & 0x0077, 0);
}

TEST(Registry, KeyAndValueNamesIgnoreCase) {
    TempHome home;
    {
        // The inner block closes the writing key before the reader opens, so what is read below
        // comes from the file.
        auto key = RegistryKey::openForWriting(Hive::CurrentUser, quendrixKey, true);
        ASSERT_TRUE(key);
        EXPECT_TRUE(key->writeString("Datum", "24.12."));
        EXPECT_TRUE(key->writeString("DATUM", "25.12.")); // the same value
    }
    auto key = RegistryKey::openReadOnly(Hive::CurrentUser, "SOFTWARE\\QUENDRIX\\geburtstage");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->readString("datum"), QString("25.12."));
    EXPECT_EQ(key->valueNames(), QStringList{"Datum"}); // the case of the first write

    // A second key through other cases keeps the case of the first creation.
    ASSERT_TRUE(RegistryKey::openForWriting(Hive::CurrentUser, "SOFTWARE\\QUENDRIX\\Wecker", true));
    auto quendrix = RegistryKey::openReadOnly(Hive::CurrentUser, "software\\quendrix");
    ASSERT_TRUE(quendrix);
    // Creating "Wecker" through "SOFTWARE\QUENDRIX" found both parents by their lower-cased paths
    // and added no second row for them. So the two subkeys appear under one parent.
    EXPECT_EQ(quendrix->subKeyNames(), (QStringList{"Geburtstage", "Wecker"}));
    auto software = RegistryKey::openReadOnly(Hive::CurrentUser, "Software");
    ASSERT_TRUE(software);
    EXPECT_TRUE(software->subKeyNames().contains("Quendrix"));
    EXPECT_FALSE(software->subKeyNames().contains("QUENDRIX"));
}

TEST(Registry, SubkeysAndTreeDelete) {
    TempHome home;
    // Four keys around the one to be deleted: two below it, one whose name begins with its name,
    // and one sibling. Creating A\B also creates A and the key above it, which is why A is listed
    // below although the loop does not name it alone.
    for (const char* path :
         {"Software\\Quendrix\\Geburtstage\\A\\B", "Software\\Quendrix\\Geburtstage\\C",
          "Software\\Quendrix\\Geburtstage2", "Software\\Quendrix\\Wecker"}) {
        auto key = RegistryKey::openForWriting(Hive::CurrentUser, path, true);
        ASSERT_TRUE(key);
        EXPECT_TRUE(key->writeString("X", path));
    }
    auto top = RegistryKey::openReadOnly(Hive::CurrentUser, quendrixKey);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->subKeyNames(), (QStringList{"A", "C"}));

    // The path is given in another case than at creation, and the whole subtree must still be
    // found.
    EXPECT_TRUE(deleteRegistryTree(Hive::CurrentUser, "software\\quendrix\\GEBURTSTAGE"));
    EXPECT_FALSE(RegistryKey::openReadOnly(Hive::CurrentUser, quendrixKey));
    EXPECT_FALSE(RegistryKey::openReadOnly(Hive::CurrentUser, quendrixKey + "\\A\\B"));
    // A key whose name merely starts the same stays, and so does its sibling.
    auto similar = RegistryKey::openReadOnly(Hive::CurrentUser, "Software\\Quendrix\\Geburtstage2");
    // In byte order "2" comes before "\", so the path ending in "geburtstage2" lies outside the
    // range that deleteTree removes.
    ASSERT_TRUE(similar);
    EXPECT_EQ(similar->readString("X"), QString("Software\\Quendrix\\Geburtstage2"));
    auto quendrix = RegistryKey::openReadOnly(Hive::CurrentUser, "Software\\Quendrix");
    ASSERT_TRUE(quendrix);
    EXPECT_EQ(quendrix->subKeyNames(), (QStringList{"Geburtstage2", "Wecker"}));

    // Created again, the key starts empty.
    auto again = RegistryKey::openForWriting(Hive::CurrentUser, quendrixKey, true);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->valueNames().isEmpty());
    // Subkeys are found by their parent's path, so rows left over from the delete would show up
    // again here.
    EXPECT_TRUE(again->subKeyNames().isEmpty());

    // A tree that is not there is a failure, while deleteValue treats a missing value as success.
    // The root is refused on the next line, so an empty path cannot wipe the hive.
    EXPECT_FALSE(deleteRegistryTree(Hive::CurrentUser, "Software\\Quendrix\\Nothing"));
    EXPECT_FALSE(deleteRegistryTree(Hive::CurrentUser, ""));
    // The mapped keys and the keys above them belong to the system.
    EXPECT_FALSE(deleteRegistryTree(Hive::CurrentUser, runKey));
    EXPECT_FALSE(deleteRegistryTree(Hive::CurrentUser, "Software\\Microsoft"));
}

TEST(Registry, DeletedValueIsGoneAndAMissingOneIsNoError) {
    TempHome home;
    auto key = RegistryKey::openForWriting(Hive::CurrentUser, quendrixKey, true);
    ASSERT_TRUE(key);
    EXPECT_TRUE(key->writeString("", "default value"));
    EXPECT_TRUE(key->writeString("Top", "1"));
    // The name is folded before the lookup, so "TOP" removes the value written as "Top".
    EXPECT_TRUE(key->deleteValue("TOP"));
    EXPECT_EQ(key->valueType("Top"), ValueType::Missing);
    EXPECT_TRUE(key->deleteValue("Top"));
    // The default value has the empty name. Deleting "Top" must not touch it.
    EXPECT_EQ(key->readString(""), QString("default value"));
}

TEST(Registry, OpenWithoutCreateOnAMissingKeyIsEmpty) {
    TempHome home;
    // With false as the last argument a missing key gives an empty result. The next line shows
    // that the attempt did not create it either.
    EXPECT_FALSE(RegistryKey::openForWriting(Hive::CurrentUser, quendrixKey, false));
    EXPECT_FALSE(RegistryKey::openReadOnly(Hive::CurrentUser, quendrixKey));
    ASSERT_TRUE(RegistryKey::openForWriting(Hive::CurrentUser, quendrixKey, true));
    EXPECT_TRUE(RegistryKey::openForWriting(Hive::CurrentUser, quendrixKey, false));
    EXPECT_TRUE(RegistryKey::openReadOnly(Hive::CurrentUser, quendrixKey));
    // The parent exists by now, but that is not enough: without the create flag the key itself has
    // to be there.
    EXPECT_FALSE(RegistryKey::openForWriting(Hive::CurrentUser, quendrixKey + "\\Sub", false));
}

TEST(Registry, ReadOnlyKeyRefusesWrites) {
    TempHome home;
    ASSERT_TRUE(RegistryKey::openForWriting(Hive::CurrentUser, quendrixKey, true));
    auto key = RegistryKey::openReadOnly(Hive::CurrentUser, quendrixKey);
    ASSERT_TRUE(key);
    EXPECT_FALSE(key->writeString("Top", "1"));
    EXPECT_FALSE(key->writeExpandString("Top", "1"));
    EXPECT_FALSE(key->writeDWord("Top", 1));
    EXPECT_FALSE(key->deleteValue("Top"));
    // The refused calls must leave no trace, so a result of false together with a stored value
    // would fail here.
    EXPECT_EQ(key->valueType("Top"), ValueType::Missing);

    auto run = RegistryKey::openReadOnly(Hive::CurrentUser, runKey);
    ASSERT_TRUE(run);
    EXPECT_FALSE(run->writeString("Geburtstage", "/opt/x"));
    // A Run value lives in a desktop entry and not in the store, so the refusal is checked on
    // disk.
    EXPECT_FALSE(QFileInfo::exists(folders::userAutostart() + "/Geburtstage.desktop"));
}

TEST(Registry, TwoProcessesWritingAtOnceLoseNothing) {
    TempHome home;
    const QString key = "HKCU\\Software\\Quendrix\\Parallel";
    const int writes = 60;
    QList<QProcess*> writers;
    for (const QString prefix : {"a", "b"}) {
        auto* process = new QProcess;
        // Each loop starts the tool once per value: many short transactions that
        // overlap with those of the other loop.
        const QString script =
            QString("i=0; while [ $i -lt %1 ]; do "
                    "\"$0\" add '%2' /v %3$i /t REG_DWORD /d $i >/dev/null || exit 1; "
                    "i=$((i+1)); done")
                .arg(writes)
                .arg(key, prefix);
        // After -c and the script, sh takes the next word as $0, so the tool's path needs no
        // quoting inside the script. The single quotes around the key keep its backslashes, and
        // %3$i becomes a0 to a59 in one loop and b0 to b59 in the other. A failed add ends the
        // loop with exit code 1.
        process->start("/bin/sh", {"-c", script, QStringLiteral(QUENDRIX_REG_TOOL)});
        writers.append(process);
    }
    // Both loops are already running when the first wait begins, so waiting for them in turn does
    // not make them run in turn.
    for (QProcess* process : writers) {
        EXPECT_TRUE(process->waitForFinished(300000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().constData();
        delete process;
    }
    auto parallel = RegistryKey::openReadOnly(Hive::CurrentUser, "Software\\Quendrix\\Parallel");
    ASSERT_TRUE(parallel);
    // The prefixes keep the names apart, so two times 60 writes must give 120 values. A smaller
    // count means that a write was lost although the tool reported success.
    EXPECT_EQ(parallel->valueNames().size(), 2 * writes);
    for (int i = 0; i < writes; ++i) {
        EXPECT_EQ(parallel->readDWord(QString("a%1").arg(i)), quint32(i));
        EXPECT_EQ(parallel->readDWord(QString("b%1").arg(i)), quint32(i));
    }
}

TEST(Registry, TwoForkedProcessesWritingAtOnceLoseNothing) {
    TempHome home;
    const QString path = "Software\\Quendrix\\Forked";
    // The key is created before the fork and dropped at the end of this statement. SQLite forbids
    // using a connection across a fork, so each child has to open its own.
    ASSERT_TRUE(RegistryKey::openForWriting(Hive::CurrentUser, path, true));
    const int writes = 300;
    QList<pid_t> children;
    for (const char* prefix : {"a", "b"}) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int failures = 0;
            for (int i = 0; i < writes; ++i) {
                // A fresh key for every write, as the programs open and close them.
                auto key = RegistryKey::openForWriting(Hive::CurrentUser, path, false);
                // Failures are counted because a failed expectation in the child would be noted in
                // the child's memory and not reach the parent. The exit status carries the result
                // across.
                if (!key ||
                    !key->writeString(QString("%1%2").arg(prefix).arg(i), QString::number(i)))
                    ++failures;
            }
            // _exit runs no destructors and no exit handlers. With a return, the child would
            // destroy its copy of home while the others still use the folder, and would go on with
            // the remaining tests.
            _exit(failures == 0 ? 0 : 1);
        }
        children.append(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        // Waits for this very child. WEXITSTATUS has a meaning after a normal exit alone, so
        // WIFEXITED is tested first; a child killed by a signal fails the test.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    auto key = RegistryKey::openReadOnly(Hive::CurrentUser, path);
    ASSERT_TRUE(key);
    // Two times 300 writes give 600 values. The reads below sample the last value of one child and
    // the first of the other.
    EXPECT_EQ(key->valueNames().size(), 2 * writes);
    EXPECT_EQ(key->readString("a299"), QString("299"));
    EXPECT_EQ(key->readString("b0"), QString("0"));
}

TEST(Registry, RunValueIsAnAutostartEntry) {
    TempHome home;
    // The key is there without being created, as the programs expect.
    auto run = RegistryKey::openForWriting(Hive::CurrentUser, runKey, false);
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->writeString("Geburtstage", "/opt/Quendrix/Geburtstage/Geburtstage"));
    const QString file = folders::userAutostart() + "/Geburtstage.desktop";
    // The path holds no blank and no reserved character, so Exec needs no quotes and shows the
    // same text as TryExec. The whole file is compared, so a changed order of lines or an added
    // one fails here.
    EXPECT_EQ(readBytes(file), QByteArray("[Desktop Entry]\n"
                                          "Type=Application\n"
                                          "Version=1.0\n"
                                          "Name=Geburtstage\n"
                                          "Exec=/opt/Quendrix/Geburtstage/Geburtstage\n"
                                          "TryExec=/opt/Quendrix/Geburtstage/Geburtstage\n"
                                          "Terminal=false\n"
                                          "X-GNOME-Autostart-enabled=true\n"));
    // The entry's file is Geburtstage.desktop, and file names on Linux are case-sensitive. The
    // lookup must therefore match the name itself instead of just opening a file under the name it
    // was given.
    EXPECT_EQ(run->valueType("GEBURTSTAGE"), ValueType::String);
    EXPECT_EQ(run->readString("geburtstage"), QString("/opt/Quendrix/Geburtstage/Geburtstage"));
    EXPECT_FALSE(run->readDWord("Geburtstage"));
    EXPECT_FALSE(run->writeDWord("Zahl", 1)); // only strings are commands
    EXPECT_EQ(run->valueNames(), QStringList{"Geburtstage"});

    // A reader through another case of the key path sees it too.
    auto reader = RegistryKey::openReadOnly(Hive::CurrentUser, runKey.toUpper());
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->readString("Geburtstage"), QString("/opt/Quendrix/Geburtstage/Geburtstage"));

    // Deleting through another case of the name must remove the file that exists, as the next line
    // checks.
    EXPECT_TRUE(run->deleteValue("geburtstage"));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(run->valueType("Geburtstage"), ValueType::Missing);
    EXPECT_TRUE(run->deleteValue("Geburtstage")); // missing is no error
    EXPECT_TRUE(run->valueNames().isEmpty());
}

TEST(Registry, RunValueOfAProgramPathWithBlanksStartsThatProgram) {
    TempHome home;
    // An unquoted blank would split the path into two words, and "$" and the backtick are reserved
    // in an Exec value. All three have to survive the way to the entry and back.
    const QString program = home.file("Meine Programme/Geb$urt`stage");
    QFile(program).open(QIODevice::WriteOnly);
    auto run = RegistryKey::openForWriting(Hive::CurrentUser, runKey, false);
    ASSERT_TRUE(run);
    ASSERT_TRUE(run->writeString("Geburtstage", program));
    const QByteArray entry = readBytes(folders::userAutostart() + "/Geburtstage.desktop");
    // Two layers of escaping meet here. Inside the quotes of Exec, "$" becomes "\$"; the desktop
    // file format then doubles each backslash, so the file holds two before "$" and two before the
    // backtick. The literal has four because C++ halves them.
    EXPECT_TRUE(entry.contains("Exec=\"" + QFile::encodeName(home.path()) +
                               "/Meine Programme/Geb\\\\$urt\\\\`stage\"\n"))
        << entry.constData();
    // TryExec is a plain path and no command line, so it has neither quotes nor backslashes before
    // the reserved characters.
    EXPECT_TRUE(entry.contains("TryExec=" + QFile::encodeName(program) + "\n"))
        << entry.constData();
    EXPECT_EQ(run->readString("Geburtstage"), program);

    // A command line with arguments stays as it was given.
    ASSERT_TRUE(run->writeString("Wecker", "wecker --leise"));
    const QByteArray commandLine = readBytes(folders::userAutostart() + "/Wecker.desktop");
    // TryExec names the program alone, which is the first word of the command line.
    EXPECT_TRUE(commandLine.contains("\nExec=wecker --leise\nTryExec=wecker\n"))
        << commandLine.constData();
    EXPECT_EQ(run->readString("Wecker"), QString("wecker --leise"));
}

// Whatever the value, it reads back as written, and the entry is one desktops
// accept: a program path with a reserved character is quoted, a command line the
// rules accept stays as it is.
TEST(Registry, RunValuesReadBackAsWrittenAndStartTheirProgram) {
    TempHome home;
    // The apostrophe is a reserved character in Exec, so this path cannot stand there without
    // quotes.
    const QString program = home.file("Anna's/Geburtstage");
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // $0 is the path the script was started by, so the file it creates shows that this program ran
    // and not another.
    script.write("#!/bin/sh\ntouch \"$0.lief\"\n");
    // Closing writes out the buffered text. It also has to come before the start, as Linux refuses
    // to run a file that is still open for writing.
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    auto run = RegistryKey::openForWriting(Hive::CurrentUser, runKey, false);
    ASSERT_TRUE(run);
    // Values that are easily lost on the way: one with quotes of its own, which must not be taken
    // for quotes the entry added; two blanks in a row; the field code %f; backslashes; a "$"; a
    // tab at the end; and the empty command.
    const QStringList values = {program,          '"' + program + '"',  "\"/opt/a b/G\" --x",
                                "wecker --leise", "wecker  --leise %f", "C:\\Programme\\G.exe",
                                "$HOME/x",        "/opt/x\t",           ""};
    for (const QString& value : values) {
        // The name is the same each time, so each round also replaces the entry of the round
        // before.
        ASSERT_TRUE(run->writeString("Wert", value)) << value.toStdString();
        EXPECT_EQ(run->readString("Wert"), value);
        const QString file = folders::userAutostart() + "/Wert.desktop";
        // The entry is judged twice: here by the program's own reader, below by
        // desktop-file-validate, which has to be installed for this test.
        EXPECT_TRUE(readDesktopEntry(readBytes(file))) << value.toStdString();
        QProcess validate;
        validate.start("desktop-file-validate", {file});
        ASSERT_TRUE(validate.waitForFinished());
        EXPECT_EQ(validate.exitCode(), 0)
            << value.toStdString() << ": " << validate.readAllStandardOutput().constData();
    }

    ASSERT_TRUE(run->writeString("Geburtstage", program));
    const QByteArray entry = readBytes(folders::userAutostart() + "/Geburtstage.desktop");
    EXPECT_TRUE(entry.contains("Exec=\"" + QFile::encodeName(program) + "\"\n"))
        << entry.constData();
    const std::optional<DesktopEntry> started = readDesktopEntry(entry);
    ASSERT_TRUE(started);
    // Decoding gives back the bare path and no arguments, so the quotes kept it as one word.
    EXPECT_EQ(started->program, program);
    EXPECT_TRUE(started->arguments.isEmpty());
    EXPECT_EQ(QProcess::execute(started->program, started->arguments), 0);
    EXPECT_TRUE(QFileInfo::exists(program + ".lief"));
}

TEST(Registry, RunValueDataCannotAddLinesOrKeys) {
    TempHome home;
    auto run = RegistryKey::openForWriting(Hive::CurrentUser, runKey, false);
    ASSERT_TRUE(run);
    // Blanks at both ends, line breaks, a tab, a backslash and a percent sign. Written raw, the
    // line break would put "Hidden=true" on a line of its own and switch the entry off, and
    // "[Other]" would start a new group.
    const QString data = "  /opt/a b\nHidden=true\r\n[Other]\tX=1 \\ 100% ";
    ASSERT_TRUE(run->writeString("PemosWecker", data));
    const QByteArray bytes = readBytes(folders::userAutostart() + "/PemosWecker.desktop");
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 9) << bytes.constData(); // eight lines and the final newline
    // Not a command line by the rules (an unquoted line break), so one quoted word.
    EXPECT_EQ(lines[4], QByteArray("Exec=\"  /opt/a b\\nHidden=true\\r\\n[Other]\\tX=1 "
                                   "\\\\\\\\ 100%% \""));
    // The single backslash of the data stands twice here, from the file format alone. In Exec it
    // stands four times, as quoting doubles it first. Blanks at the ends become \s here, while in
    // Exec the quotes protect them, and "%" is doubled in Exec alone.
    EXPECT_EQ(lines[5], QByteArray("TryExec=\\s\\s/opt/a b\\nHidden=true\\r\\n[Other]\\tX=1 "
                                   "\\\\ 100%\\s"));
    EXPECT_EQ(run->readString("PemosWecker"), data);
    EXPECT_EQ(run->valueNames(), QStringList{"PemosWecker"});

    // Characters no entry can hold are refused.
    EXPECT_FALSE(run->writeString("Nul", QString("a") + QChar(0) + "b"));
    // No entry may be left behind, not even one with the text cut off at the NUL.
    EXPECT_FALSE(QFileInfo::exists(folders::userAutostart() + "/Nul.desktop"));

    // An entry switched off or hidden does not count as a value.
    QFile off(folders::userAutostart() + "/Off.desktop");
    // Written straight to disk, past RegistryKey, because an entry can also be changed from
    // outside. Hidden=true in the desktop entry format means that the entry counts as deleted.
    ASSERT_TRUE(off.open(QIODevice::WriteOnly));
    off.write("[Desktop Entry]\nType=Application\nExec=/bin/x\nHidden=true\n");
    off.close();
    EXPECT_EQ(run->valueType("Off"), ValueType::Missing);
    EXPECT_EQ(run->valueNames(), QStringList{"PemosWecker"});
}

TEST(Registry, RunValueNamesThatAreNoPlainFileNameAreRefused) {
    TempHome home;
    auto run = RegistryKey::openForWriting(Hive::CurrentUser, runKey, false);
    ASSERT_TRUE(run);
    // Names that would leave the folder, name a hidden file or hold a control character.
    // "tab\there" is "tab", a tab character and "here".
    const QStringList bad = {"../x",     "",
                             "a/b",      ".hidden",
                             "..",       "/etc/passwd",
                             "a\nb",     QString("a") + QChar(0) + "b",
                             "tab\there"};
    for (const QString& name : bad) {
        EXPECT_FALSE(run->writeString(name, "/bin/true")) << name.toStdString();
        EXPECT_EQ(run->valueType(name), ValueType::Missing) << name.toStdString();
        EXPECT_FALSE(run->readString(name));
        // For a plain name a missing value is no error, but a name that can have no entry is
        // refused even for deleting.
        EXPECT_FALSE(run->deleteValue(name));
    }
    // From the autostart folder "../x" leads to the folder above it, so a file that escaped would
    // lie here, with or without the suffix.
    EXPECT_FALSE(QFileInfo::exists(folders::userConfig() + "/x.desktop"));
    EXPECT_FALSE(QFileInfo::exists(folders::userConfig() + "/x"));
    // QDir::Hidden is needed because a file made for ".hidden" would otherwise not be listed.
    EXPECT_TRUE(QDir(folders::userAutostart())
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());
    EXPECT_TRUE(run->valueNames().isEmpty());
}

TEST(Registry, ShellFoldersAndMachineValuesComeFromTheSystem) {
    TempHome home;
    auto user = RegistryKey::openReadOnly(
        Hive::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->readString("Personal"), folders::documents());
    EXPECT_EQ(user->readString("Desktop"), folders::desktop());
    EXPECT_EQ(user->readString("Local AppData"), folders::localAppData());
    EXPECT_EQ(user->valueType("Personal"), ValueType::String);
    EXPECT_FALSE(user->readExpandString("Personal"));
    // The common folders belong to the machine's key below. Asked for under the user's key, the
    // name is missing.
    EXPECT_EQ(user->valueType("Common Programs"), ValueType::Missing);
    EXPECT_FALSE(user->writeString("Personal", "/tmp"));
    // The create flag makes no difference: a key whose values are all mapped cannot be opened for
    // writing at all.
    EXPECT_FALSE(RegistryKey::openForWriting(
        Hive::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
        true));

    // Uninstall names the key in capitals under HKCU, too.
    auto machine = RegistryKey::openReadOnly(
        Hive::LocalMachine,
        "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");
    ASSERT_TRUE(machine);
    EXPECT_EQ(machine->readString("Common Programs"), folders::commonPrograms());
    EXPECT_EQ(machine->readString("Common Startup"), folders::commonStartup());
    // The common desktop is the same folder as the user's desktop, read above.
    EXPECT_EQ(machine->readString("Common Desktop"), folders::desktop());
    EXPECT_EQ(sorted(machine->valueNames()),
              (QStringList{"Common Desktop", "Common Programs", "Common Startup"}));

    // Both paths to the language key have to work, as a program may use either.
    for (const char* path : {"SYSTEM\\ControlSet001\\Control\\Nls\\Language",
                             "SYSTEM\\CurrentControlSet\\Control\\Nls\\Language"}) {
        auto language = RegistryKey::openReadOnly(Hive::LocalMachine, path);
        ASSERT_TRUE(language);
        EXPECT_EQ(language->readString("InstallLanguage"), folders::installLanguage());
    }

    // Nothing was stored for any of this.
    EXPECT_FALSE(QFileInfo::exists(folders::machineStore()));
    EXPECT_FALSE(QFileInfo::exists(folders::userConfig() + "/Quendrix"));
}

TEST(Registry, CurrentVersionKeepsStoredSubkeysBesideProgramFilesDir) {
    TempHome home;
    const QString currentVersion = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
    // Nothing has been stored yet, so the key opens because it is mapped.
    auto readOnly = RegistryKey::openReadOnly(Hive::LocalMachine, currentVersion);
    ASSERT_TRUE(readOnly);
    EXPECT_EQ(readOnly->readString("ProgramFilesDir"), folders::programFiles());

    {
        auto paths = RegistryKey::openForWriting(
            Hive::LocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Wecker",
            true);
        ASSERT_TRUE(paths);
        EXPECT_TRUE(paths->writeString("", "/opt/Quendrix/Wecker/Wecker"));
        EXPECT_TRUE(paths->writeString("Path", "/opt/Quendrix/Wecker"));
        auto uninstall = RegistryKey::openForWriting(
            Hive::LocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Wecker",
            true);
        ASSERT_TRUE(uninstall);
        EXPECT_TRUE(uninstall->writeDWord("EstimatedSize", 1234));
    }
    auto key = RegistryKey::openForWriting(Hive::LocalMachine, currentVersion, false);
    ASSERT_TRUE(key);
    // The key is open for writing, but its mapped value stays fixed, also under another case of
    // the name. Other values of the same key go to the store as usual.
    EXPECT_FALSE(key->writeString("ProgramFilesDir", "/usr"));
    EXPECT_FALSE(key->deleteValue("programfilesdir"));
    EXPECT_TRUE(key->writeString("Other", "stored"));
    EXPECT_EQ(key->readString("PROGRAMFILESDIR"), folders::programFiles());
    // One list from two sources: "Other" is a row in the store, "ProgramFilesDir" is mapped.
    EXPECT_EQ(sorted(key->valueNames()), (QStringList{"Other", "ProgramFilesDir"}));
    // "App Paths" and "Uninstall" were stored as parents of the keys created above. "Explorer" has
    // no row; it is listed because the mapped Shell Folders key lies below it.
    EXPECT_EQ(sorted(key->subKeyNames()), (QStringList{"App Paths", "Explorer", "Uninstall"}));

    auto uninstall = RegistryKey::openReadOnly(
        Hive::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\WECKER");
    ASSERT_TRUE(uninstall);
    EXPECT_EQ(uninstall->readDWord("EstimatedSize"), 1234u);
    // Keys above a mapped one cannot be deleted, but this one is an ordinary stored key beside
    // them.
    EXPECT_TRUE(deleteRegistryTree(
        Hive::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Wecker"));
    EXPECT_FALSE(RegistryKey::openReadOnly(
        Hive::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Wecker"));
    EXPECT_TRUE(QFileInfo(folders::machineStore() + "/registry.db").isFile());
}

TEST(Registry, KeysAboveMappedOnesExistAndListThem) {
    TempHome home;
    auto software = RegistryKey::openReadOnly(Hive::CurrentUser, "Software\\Microsoft\\Windows");
    ASSERT_TRUE(software);
    // No key has been created in this home, so the name comes from the mapped keys further down.
    EXPECT_EQ(software->subKeyNames(), QStringList{"CurrentVersion"});
    auto currentVersion = RegistryKey::openReadOnly(Hive::CurrentUser,
                                                    "Software\\Microsoft\\Windows\\CurrentVersion");
    ASSERT_TRUE(currentVersion);
    // "Run" is a mapped key itself, while "Explorer" merely leads to one.
    EXPECT_EQ(sorted(currentVersion->subKeyNames()), (QStringList{"Explorer", "Run"}));
    // No keys below the mapped ones.
    EXPECT_FALSE(RegistryKey::openForWriting(Hive::CurrentUser, runKey + "\\Sub", true));
    EXPECT_FALSE(RegistryKey::openReadOnly(Hive::CurrentUser, runKey + "\\Sub"));
}

TEST(Registry, MachineStoreIsNotWritableWithoutRights) {
    TempHome home;
    // Permission bits do not stop root, so the two cases need different obstacles.
    if (geteuid() == 0) {
        // Root writes anywhere; a store below a regular file cannot be made.
        QFile file(home.file("plain-file"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        // On the way up from the store's folder, makeFolder reaches plain-file, which is no
        // folder. mkdir then gives EEXIST, the check for a folder fails, and so does the whole
        // chain.
        qputenv("QUENDRIX_SYSTEM_ROOT", QFile::encodeName(file.fileName() + "/system"));
    } else {
        // Read and execute still let the owner look into the folder, but without the write bit
        // nothing can be created in it.
        ASSERT_TRUE(QFile::setPermissions(home.systemRoot(), QFile::ReadOwner | QFile::ExeOwner));
    }
    EXPECT_FALSE(RegistryKey::openForWriting(
        Hive::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Wecker",
        true));
    // This key exists because it is mapped, and yet opening it for writing fails, since its other
    // values would need a writable store.
    EXPECT_FALSE(RegistryKey::openForWriting(
        Hive::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", false));
    EXPECT_FALSE(QFileInfo::exists(folders::machineStore()));
    // Reading still works for the mapped values.
    auto currentVersion = RegistryKey::openReadOnly(Hive::LocalMachine,
                                                    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion");
    ASSERT_TRUE(currentVersion);
    EXPECT_EQ(currentVersion->readString("ProgramFilesDir"), folders::programFiles());
    // Gives the write permission back, so that the folder can be cleaned up after the test.
    QFile::setPermissions(home.systemRoot(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(Registry, MachineStoreFileThatIsReadOnlyRefusesWriting) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write every file";
    TempHome home;
    // The key is created while the store is still writable, so the failure below is due to the
    // permissions and not to a missing key.
    ASSERT_TRUE(RegistryKey::openForWriting(Hive::LocalMachine, "SOFTWARE\\Quendrix", true));
    const QString db = folders::machineStore() + "/registry.db";
    ASSERT_TRUE(QFile::setPermissions(db, QFile::ReadOwner));
    // The folder is locked as well, so SQLite could not create its journal there either.
    QFile::setPermissions(folders::machineStore(), QFile::ReadOwner | QFile::ExeOwner);
    // SQLite opens the file read-only without an error, so it is the explicit read-only test in
    // openForWriting that turns this into a refusal. Reading the same key must still work.
    EXPECT_FALSE(RegistryKey::openForWriting(Hive::LocalMachine, "SOFTWARE\\Quendrix", false));
    EXPECT_TRUE(RegistryKey::openReadOnly(Hive::LocalMachine, "SOFTWARE\\Quendrix"));
    QFile::setPermissions(folders::machineStore(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(RegTool, QueryAddDeleteExport) {
    TempHome home;
    const QString key = "HKCU\\Software\\Quendrix\\Tool";
    // Numbers may be given in hex: 0x64 is 6 * 16 + 4 = 100, as read back below. The next call
    // names no type and stores a REG_SZ.
    EXPECT_EQ(runTool({"add", key, "/v", "Top", "/t", "REG_DWORD", "/d", "0x64"}).exitCode, 0);
    EXPECT_EQ(runTool({"add", key, "/v", "Name", "/d", "J\xc3\xbcrgen \"1\""}).exitCode, 0);
    EXPECT_EQ(runTool({"add", key, "/v", "Pfad", "/t", "REG_EXPAND_SZ", "/d", "%HOME%"}).exitCode,
              0);
    // The long hive name must lead to the same place as HKCU. Without /v the key alone is created.
    EXPECT_EQ(runTool({"add", "HKEY_CURRENT_USER\\Software\\Quendrix\\Tool\\Sub"}).exitCode, 0);

    // This key stays open while the tool goes on changing the store, and it has to see the
    // deletion further down.
    auto stored = RegistryKey::openReadOnly(Hive::CurrentUser, "Software\\Quendrix\\Tool");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->readDWord("Top"), 100u);
    EXPECT_EQ(stored->readString("Name"), QString::fromUtf8("J\xc3\xbcrgen \"1\""));
    EXPECT_EQ(stored->readExpandString("Pfad"), QString("%HOME%"));
    EXPECT_EQ(stored->subKeyNames(), QStringList{"Sub"});

    ToolResult query = runTool({"query", key, "/v", "top"});
    EXPECT_EQ(query.exitCode, 0);
    // The output shows the long hive name although HKCU was given, and the name "Top" as it was
    // stored although "top" was asked for.
    EXPECT_EQ(query.out, "\nHKEY_CURRENT_USER\\Software\\Quendrix\\Tool\n"
                         "    Top    REG_DWORD    0x64\n\n");
    query = runTool({"query", key});
    EXPECT_EQ(query.exitCode, 0);
    // Values come in the order of their names and not of their creation. The subkey is listed by
    // its path, without values.
    EXPECT_EQ(query.out, QString::fromUtf8("\nHKEY_CURRENT_USER\\Software\\Quendrix\\Tool\n"
                                           "    Name    REG_SZ    J\xc3\xbcrgen \"1\"\n"
                                           "    Pfad    REG_EXPAND_SZ    %HOME%\n"
                                           "    Top    REG_DWORD    0x64\n"
                                           "HKEY_CURRENT_USER\\Software\\Quendrix\\Tool\\Sub\n\n"));

    const QString file = home.file("export.reg");
    EXPECT_EQ(runTool({"export", key, file}).exitCode, 0);
    // A REG_EXPAND_SZ is exported as the bytes of its UTF-16 text, low byte first, with a closing
    // zero: the 6 characters of %HOME% and the zero make 7 pairs. The line before it repeats the
    // text as a comment. A REG_DWORD has eight hex digits, so 0x64 becomes 00000064.
    EXPECT_EQ(QString::fromUtf8(readBytes(file)),
              QString::fromUtf8("Windows Registry Editor Version 5.00\n"
                                "\n"
                                "[HKEY_CURRENT_USER\\Software\\Quendrix\\Tool]\n"
                                "\"Name\"=\"J\xc3\xbcrgen \\\"1\\\"\"\n"
                                "; \"Pfad\" (REG_EXPAND_SZ) = \"%HOME%\"\n"
                                "\"Pfad\"=hex(2):25,00,48,00,4f,00,4d,00,45,00,25,00,00,00\n"
                                "\"Top\"=dword:00000064\n"
                                "\n"
                                "[HKEY_CURRENT_USER\\Software\\Quendrix\\Tool\\Sub]\n"));

    EXPECT_EQ(runTool({"delete", key, "/v", "Name", "/f"}).exitCode, 0);
    EXPECT_EQ(stored->valueType("Name"), ValueType::Missing);
    // The second delete of the same value fails, so the tool reports a missing value where
    // RegistryKey::deleteValue returns true.
    ToolResult missing = runTool({"delete", key, "/v", "Name"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "ERROR: The system was unable to find the specified registry key or "
                           "value.\n");
    EXPECT_EQ(runTool({"delete", key, "/f"}).exitCode, 0);
    EXPECT_FALSE(RegistryKey::openReadOnly(Hive::CurrentUser, "Software\\Quendrix\\Tool"));
    EXPECT_EQ(runTool({"query", key}).exitCode, 1);

    ToolResult bad = runTool({"add", "HKXX\\Software"});
    EXPECT_EQ(bad.exitCode, 1);
    // An unknown hive gives exactly one line on stderr.
    EXPECT_EQ(bad.err.count('\n'), 1);
    // 4294967296 is one more than the largest 32-bit number, 0xffffffff. It must be refused and
    // not wrap round to 0.
    EXPECT_EQ(runTool({"add", key, "/v", "N", "/t", "REG_DWORD", "/d", "4294967296"}).exitCode, 1);
    // A name refused by the Run key must reach the caller of the tool as a failure.
    EXPECT_EQ(runTool({"add", "HKCU\\" + runKey, "/v", "../x", "/d", "/bin/true"}).exitCode, 1);
}

// An export has no way to write a line break in a name, nor a "]" in a key's
// name; such names are refused when they would be stored.
TEST(Registry, NamesNoExportCouldHoldAreRefused) {
    TempHome home;
    const QString key = "Software\\Quendrix\\Export";
    for (const QString bad : {"a]b", "Zeile\nUmbruch", "Wagen\rRücklauf"})
        EXPECT_FALSE(RegistryKey::openForWriting(Hive::CurrentUser, key + "\\" + bad, true))
            << bad.toStdString();
    auto stored = RegistryKey::openForWriting(Hive::CurrentUser, key, true);
    ASSERT_TRUE(stored);
    // Here the line break is what counts: as the next lines show, a "]" is allowed in a value's
    // name, and a tab is refused.
    EXPECT_FALSE(stored->writeString("Zeile\nUmbruch]", "x"));
    EXPECT_FALSE(stored->writeDWord(QString("Tab\t"), 1));
    EXPECT_TRUE(stored->writeString("[Klammer] \"x\"", "y"));

    const QString file = home.file("export.reg");
    EXPECT_EQ(runTool({"add", "HKCU\\" + key + "\\a]b", "/v", "x"}).exitCode, 1);
    // The export holds the one accepted value and nothing else, so the refused names left neither
    // a value nor a subkey. Quotes inside the name are written with a backslash.
    EXPECT_EQ(runTool({"export", "HKCU\\" + key, file}).exitCode, 0);
    EXPECT_EQ(readBytes(file), QByteArray("Windows Registry Editor Version 5.00\n"
                                          "\n"
                                          "[HKEY_CURRENT_USER\\Software\\Quendrix\\Export]\n"
                                          "\"[Klammer] \\\"x\\\"\"=\"y\"\n"));
}
