// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/registry_store.h"

#include "desktop/folders.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace registry_detail {

namespace {

// Keeps the keys and values of one hive in an SQLite file and matches names by their lower-cased
// form. Opening for writing makes the folder and an empty file with the hive's permissions,
// connects, checks that the database is writable and creates the tables; opening for reading just
// connects to an existing file. The methods that change the store work inside a Transaction, which
// rolls back unless commit succeeds, so an early return leaves nothing half done. Statement and
// Transaction borrow the connection that RegistryStore closes, so they must end before the store
// does.
constexpr int busyTimeoutMs = 10000;

// Runs at each opening for writing, hence IF NOT EXISTS. The data column has no declared type, so
// SQLite converts nothing: the text "100" stays text and a number stays an integer.
const char* const schema = R"(
CREATE TABLE IF NOT EXISTS keys(
    path TEXT PRIMARY KEY NOT NULL,
    parent TEXT NOT NULL,
    name TEXT NOT NULL) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS keys_by_parent ON keys(parent);
CREATE TABLE IF NOT EXISTS vals(
    key TEXT NOT NULL,
    lname TEXT NOT NULL,
    name TEXT NOT NULL,
    type INTEGER NOT NULL,
    data NOT NULL,
    PRIMARY KEY(key, lname)) WITHOUT ROWID;
)";

QString storeFolder(Hive hive) {
    return hive == Hive::CurrentUser ? folders::userConfig() + "/Quendrix"
                                     : folders::machineStore();
}

// The user's store is for the user alone; the machine store is read by everyone.
mode_t folderMode(Hive hive) {
    return hive == Hive::CurrentUser ? 0700 : 0755;
}

mode_t fileMode(Hive hive) {
    return hive == Hive::CurrentUser ? 0600 : 0644;
}

// Creates the folder and its missing parents; those made here get the mode
// whatever the umask is, so other users can reach the machine store.
bool makeFolder(const QString& folder, mode_t mode) {
    if (QFileInfo(folder).isDir())
        return true;
    // mkdir makes one level at a time, so the parents come first. A path that is its own parent
    // ends the recursion.
    const QString parent = QFileInfo(folder).path();
    if (parent == folder || !makeFolder(parent, mode))
        return false;
    const QByteArray encoded = QFile::encodeName(folder);
    // The umask takes bits away from mkdir's mode: 0755 under umask 077 gives 0700, which chmod
    // puts right.
    if (::mkdir(encoded.constData(), mode) == 0)
        return ::chmod(encoded.constData(), mode) == 0;
    // Another process may have made the folder since the check above. That counts as success, and
    // its mode is left alone.
    return errno == EEXIST && QFileInfo(folder).isDir();
}

// Creates the store's folder and an empty database file, each with the hive's
// permissions when this call creates it.
bool prepareFile(Hive hive, const QString& folder) {
    if (!makeFolder(folder, folderMode(hive)))
        return false;
    const QByteArray file = QFile::encodeName(folder + "/registry.db");
    // O_EXCL lets one process at most create the file. The others get EEXIST and leave the
    // permissions as they find them.
    const int fd =
        ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, fileMode(hive));
    if (fd >= 0) {
        ::fchmod(fd, fileMode(hive));
        ::close(fd);
        return true;
    }
    return errno == EEXIST;
}

sqlite3* openConnection(const QString& path) {
    const QByteArray file = QFile::encodeName(path);
    sqlite3* db = nullptr;
    // Read-write without create: falls back to read-only where the file is not
    // writable, and lets a reader roll back a journal left by a crashed writer.
    const int rc = sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must be closed too.
        // Closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    return db;
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        // SQL that does not compile leaves stmt null. bind then does nothing and step returns
        // SQLITE_ERROR, so callers can chain the calls and test the last result alone.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt);
            stmt = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt != nullptr; }

    Statement& bind(int index, const QString& text) {
        if (stmt) {
            const QByteArray utf8 = text.toUtf8();
            // utf8 is gone before step runs, so SQLITE_TRANSIENT makes SQLite take its own copy.
            sqlite3_bind_text(stmt, index, utf8.constData(), static_cast<int>(utf8.size()),
                              SQLITE_TRANSIENT);
        }
        return *this;
    }
    Statement& bind(int index, qint64 number) {
        if (stmt)
            sqlite3_bind_int64(stmt, index, number);
        return *this;
    }

    // SQLITE_ROW, SQLITE_DONE or an error.
    int step() { return stmt ? sqlite3_step(stmt) : SQLITE_ERROR; }
    bool run() { return step() == SQLITE_DONE; }

    QString text(int column) const {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, column));
        return QString::fromUtf8(data, sqlite3_column_bytes(stmt, column));
    }
    qint64 integer(int column) const { return sqlite3_column_int64(stmt, column); }
    int columnType(int column) const { return sqlite3_column_type(stmt, column); }

private:
    sqlite3_stmt* stmt = nullptr;
};

// BEGIN IMMEDIATE ... COMMIT; rolled back unless committed.
class Transaction {
public:
    explicit Transaction(sqlite3* db) : db(db) {
        // IMMEDIATE takes the write lock at once. With a plain BEGIN, two transactions could both
        // read first and then block each other, and SQLite would fail one of them without waiting.
        began = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~Transaction() {
        if (began && !done)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool ok() const { return began; }
    bool commit() {
        // A failed COMMIT leaves done false, so the destructor still rolls back.
        done = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        return done;
    }

private:
    sqlite3* db;
    bool began = false;
    bool done = false;
};

bool rowExists(sqlite3* db, const QString& path) {
    // The root key has no row.
    if (path.isEmpty())
        return true;
    Statement query(db, "SELECT 1 FROM keys WHERE path = ?1");
    return query.bind(1, path).step() == SQLITE_ROW;
}

QStringList column(sqlite3* db, const char* sql, const QString& key) {
    QStringList names;
    Statement query(db, sql);
    query.bind(1, key);
    while (query.step() == SQLITE_ROW)
        names.append(query.text(0));
    return names;
}

} // namespace

QString folded(const QString& text) {
    // Folded here because SQLite's own NOCASE covers ASCII letters alone, while toLower also makes
    // "Ü" match "ü".
    return text.toLower();
}

QString foldedPath(const QStringList& key) {
    return folded(key.join('\\'));
}

RegistryStore::RegistryStore(sqlite3* db) : db(db) {}

RegistryStore::~RegistryStore() {
    sqlite3_close(db);
}

QString RegistryStore::filePath(Hive hive) {
    return storeFolder(hive) + "/registry.db";
}

std::unique_ptr<RegistryStore> RegistryStore::openForReading(Hive hive) {
    if (!QFileInfo(filePath(hive)).isFile())
        return nullptr;
    sqlite3* db = openConnection(filePath(hive));
    if (!db)
        return nullptr;
    return std::unique_ptr<RegistryStore>(new RegistryStore(db));
}

std::unique_ptr<RegistryStore> RegistryStore::openForWriting(Hive hive) {
    return openForWriting(hive, storeFolder(hive));
}

std::unique_ptr<RegistryStore> RegistryStore::openForWriting(Hive hive, const QString& folder) {
    if (!prepareFile(hive, folder))
        return nullptr;
    sqlite3* db = openConnection(folder + "/registry.db");
    if (!db)
        return nullptr;
    // The store owns db from here on, so every return below closes it. It is declared before the
    // transaction, which therefore ends before the connection does.
    std::unique_ptr<RegistryStore> store(new RegistryStore(db));
    // SQLite opens a write-protected file read-only and still reports success, hence this test.
    if (sqlite3_db_readonly(db, "main") != 0)
        return nullptr;
    // Taking the write lock proves that the folder takes a journal, too.
    Transaction transaction(db);
    if (!transaction.ok() || sqlite3_exec(db, schema, nullptr, nullptr, nullptr) != SQLITE_OK ||
        !transaction.commit())
        return nullptr;
    return store;
}

bool RegistryStore::keyExists(const QStringList& key) {
    return rowExists(db, foldedPath(key));
}

bool RegistryStore::createKey(const QStringList& key) {
    Transaction transaction(db);
    if (!transaction.ok())
        return false;
    QString parent;
    for (const QString& name : key) {
        // {"Software", "Wecker"} gives the row "software" with parent "", then "software\wecker"
        // with parent "software". OR IGNORE skips a row that exists, so its name keeps its case.
        const QString path = parent.isEmpty() ? folded(name) : parent + '\\' + folded(name);
        Statement insert(db, "INSERT OR IGNORE INTO keys(path, parent, name) VALUES(?1, ?2, ?3)");
        if (!insert.bind(1, path).bind(2, parent).bind(3, name).run())
            return false;
        parent = path;
    }
    return transaction.commit();
}

std::optional<StoredValue> RegistryStore::value(const QStringList& key, const QString& name) {
    Statement query(db, "SELECT type, data FROM vals WHERE key = ?1 AND lname = ?2");
    if (query.bind(1, foldedPath(key)).bind(2, folded(name)).step() != SQLITE_ROW)
        return std::nullopt;
    StoredValue value;
    value.type = static_cast<int>(query.integer(0));
    switch (value.type) {
    case TypeString:
    case TypeExpandString:
        value.text = query.text(1);
        break;
    case TypeDWord:
        // A number stored as anything but an integer counts as no value.
        if (query.columnType(1) != SQLITE_INTEGER)
            return std::nullopt;
        value.number = static_cast<quint32>(query.integer(1));
        break;
    default:
        return std::nullopt;
    }
    return value;
}

bool RegistryStore::setValue(const QStringList& key, const QString& name,
                             const StoredValue& value) {
    const QString path = foldedPath(key);
    Transaction transaction(db);
    // The key is looked up under the write lock. Otherwise another process could delete it before
    // the insert, leaving a value without a key.
    if (!transaction.ok() || !rowExists(db, path))
        return false;
    // An existing value keeps the case of its name, as on Windows.
    Statement upsert(db, "INSERT INTO vals(key, lname, name, type, data) VALUES(?1, ?2, ?3, ?4, ?5)"
                         " ON CONFLICT(key, lname) DO UPDATE SET type = ?4, data = ?5");
    upsert.bind(1, path).bind(2, folded(name)).bind(3, name).bind(4, qint64(value.type));
    // Widened to 64 bits, 0xffffffff is stored as 4294967295 and not as -1.
    if (value.type == TypeDWord)
        upsert.bind(5, qint64(value.number));
    else
        upsert.bind(5, value.text);
    return upsert.run() && transaction.commit();
}

bool RegistryStore::deleteValue(const QStringList& key, const QString& name) {
    Transaction transaction(db);
    if (!transaction.ok())
        return false;
    Statement remove(db, "DELETE FROM vals WHERE key = ?1 AND lname = ?2");
    // A DELETE that matches no row also ends with SQLITE_DONE, so a missing value is a success.
    return remove.bind(1, foldedPath(key)).bind(2, folded(name)).run() && transaction.commit();
}

QStringList RegistryStore::valueNames(const QStringList& key) {
    return column(db, "SELECT name FROM vals WHERE key = ?1 ORDER BY lname", foldedPath(key));
}

QStringList RegistryStore::subKeyNames(const QStringList& key) {
    return column(db, "SELECT name FROM keys WHERE parent = ?1 AND path <> '' ORDER BY path",
                  foldedPath(key));
}

bool RegistryStore::deleteTree(const QStringList& key) {
    const QString path = foldedPath(key);
    if (path.isEmpty())
        return false;
    Transaction transaction(db);
    if (!transaction.ok() || !rowExists(db, path))
        return false;
    // In SQLite || binds tighter than the comparisons. For "a\b" the range starts at "a\b\" and
    // stops before "a\b]": "a\b\c" is inside, "a\b2" sorts before it and stays.
    Statement keys(db,
                   "DELETE FROM keys WHERE path = ?1 OR (path >= ?1 || '\\' AND path < ?1 || ']')");
    Statement vals(db,
                   "DELETE FROM vals WHERE key = ?1 OR (key >= ?1 || '\\' AND key < ?1 || ']')");
    return keys.bind(1, path).run() && vals.bind(1, path).run() && transaction.commit();
}

} // namespace registry_detail
