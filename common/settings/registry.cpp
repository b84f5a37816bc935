// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/registry.h"

#include "settings/registry_mapped.h"
#include "settings/registry_store.h"

#include <algorithm>

using namespace registry_detail;

namespace {

// "Software\Quendrix\" and "\Software\\Quendrix" name the same key.
QStringList keyComponents(const QString& path) {
    // A path that is empty or holds only backslashes gives an empty list, which stands for the
    // hive's root.
    return path.split('\\', Qt::SkipEmptyParts);
}

// Names an export can write and read back: no control character in a key or
// value name, and no "]", which would end the key's line of the export early.
bool hasControlCharacter(const QString& name) {
    return std::any_of(name.cbegin(), name.cend(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// Every component has to pass, because an export writes the full path between the brackets.
bool isExportableKey(const QStringList& key) {
    return std::none_of(key.cbegin(), key.cend(), [](const QString& component) {
        return hasControlCharacter(component) || component.contains(']');
    });
}

// Keeps the first spelling of names that differ only in case: "Run", "RUN" leaves "Run". The order
// of the list therefore decides which spelling is shown.
QStringList withoutDuplicates(const QStringList& names) {
    QStringList result;
    QStringList seen;
    for (const QString& name : names) {
        if (!seen.contains(folded(name))) {
            seen.append(folded(name));
            result.append(name);
        }
    }
    return result;
}

} // namespace

// One open key: where it is served from and whether it may be changed.
class RegistryBackend {
public:
    // The parameter key has been moved from when mapping is set, hence this->key. Members are
    // initialised in the order of their declaration, so key must stay declared before mapping. The
    // store may be null.
    RegistryBackend(Hive hive, QStringList key, bool writable, std::unique_ptr<RegistryStore> store)
        : hive(hive), key(std::move(key)), mapping(mappingOf(hive, this->key)), writable(writable),
          store(std::move(store)) {}

    const Hive hive;
    const QStringList key;
    const Mapping mapping;
    const bool writable;

    // A reader opens the store only once it exists.
    RegistryStore* storeForReading() {
        // A null store is tried again at each call, so a key opened before the store existed can
        // see values written since.
        if (!store)
            store = RegistryStore::openForReading(hive);
        return store.get();
    }

    // Answers from the autostart folder, the fixed values or the store, as the mapping says. In a
    // StoredWithFixed key the fixed value is asked first, so a stored one of the same name could
    // not hide it, and other names go on to the store. A store that cannot be opened looks the
    // same as a missing value.
    std::optional<StoredValue> lookup(const QString& name) {
        switch (mapping) {
        case Mapping::Autostart:
            if (auto command = readAutostart(name))
                return StoredValue{TypeString, *command, 0};
            return std::nullopt;
        case Mapping::Fixed:
        case Mapping::StoredWithFixed:
            if (auto text = fixedValue(hive, key, name))
                return StoredValue{TypeString, *text, 0};
            if (mapping == Mapping::Fixed)
                return std::nullopt;
            break;
        case Mapping::None:
            break;
        }
        RegistryStore* stored = storeForReading();
        return stored ? stored->value(key, name) : std::nullopt;
    }

    // An autostart entry can hold only a command, so other types are refused there.
    // storeMayChange() has to be asked before the store is used, because it also rules out a null
    // pointer.
    bool write(const QString& name, const StoredValue& value) {
        if (!writable || hasControlCharacter(name))
            return false;
        if (mapping == Mapping::Autostart)
            return value.type == TypeString && writeAutostart(name, value.text);
        return storeMayChange(name) && store->setValue(key, name, value);
    }

    // Has no check for control characters, unlike write(), so a value that is already in the store
    // under such a name can still be removed.
    bool remove(const QString& name) {
        if (!writable)
            return false;
        if (mapping == Mapping::Autostart)
            return deleteAutostart(name);
        return storeMayChange(name) && store->deleteValue(key, name);
    }

    // The fixed names come first, then the stored ones. They are joined without a search for
    // duplicates, since write() refuses to store a value under a fixed name.
    QStringList valueNames() {
        if (mapping == Mapping::Autostart)
            return autostartNames();
        QStringList names = fixedValueNames(hive, key);
        if (mapping != Mapping::Fixed) {
            if (RegistryStore* stored = storeForReading())
                names += stored->valueNames(key);
        }
        return names;
    }

    // Joins stored subkeys with those that lead to mapped keys, so the latter are listed even when
    // nothing is stored. A key above a mapped one may have a row in the store too, hence
    // withoutDuplicates(); the stored names come first and keep their spelling.
    QStringList subKeyNames() {
        if (mapping == Mapping::Autostart || mapping == Mapping::Fixed)
            return {};
        QStringList names;
        if (RegistryStore* stored = storeForReading())
            names = stored->subKeyNames(key);
        return withoutDuplicates(names + mappedSubKeyNames(hive, key));
    }

private:
    // Null for Autostart and Fixed keys, and for a reader as long as the store cannot be opened.
    std::unique_ptr<RegistryStore> store;

    // The machine's fixed values stay as they are; the rest lives in the store.
    bool storeMayChange(const QString& name) const {
        if (mapping == Mapping::Fixed ||
            (mapping == Mapping::StoredWithFixed && fixedValue(hive, key, name)))
            return false;
        return store != nullptr;
    }
};

RegistryKey::RegistryKey(std::unique_ptr<RegistryBackend> backend) : backend(std::move(backend)) {}
// Defined here, where RegistryBackend is complete; in the header unique_ptr could not delete it.
RegistryKey::~RegistryKey() = default;
// A key that was moved from has no backend: it may be assigned to or destroyed, but its other
// methods would use a null pointer.
RegistryKey::RegistryKey(RegistryKey&&) noexcept = default;
RegistryKey& RegistryKey::operator=(RegistryKey&&) noexcept = default;

std::optional<RegistryKey> RegistryKey::openReadOnly(Hive hive, const QString& path) {
    const QStringList key = keyComponents(path);
    if (belowMappedKey(hive, key))
        return std::nullopt;
    const Mapping mapping = mappingOf(hive, key);
    std::unique_ptr<RegistryStore> store;
    // Autostart and Fixed keys are opened without a look at the store.
    if (mapping == Mapping::None || mapping == Mapping::StoredWithFixed) {
        store = RegistryStore::openForReading(hive);
        // The store may still be null here, so the root and the keys above mapped ones open before
        // anything was stored.
        const bool exists =
            key.isEmpty() || alwaysExists(hive, key) || (store && store->keyExists(key));
        if (!exists)
            return std::nullopt;
    }
    return RegistryKey(std::make_unique<RegistryBackend>(hive, key, false, std::move(store)));
}

// Refuses Fixed keys, opens Run without a store, and needs a writable store for the others. A key
// that exists is taken as it is; the check of its name is made only before a new one is created.
std::optional<RegistryKey> RegistryKey::openForWriting(Hive hive, const QString& path,
                                                       bool create) {
    const QStringList key = keyComponents(path);
    if (belowMappedKey(hive, key))
        return std::nullopt;
    const Mapping mapping = mappingOf(hive, key);
    if (mapping == Mapping::Fixed)
        return std::nullopt;
    std::unique_ptr<RegistryStore> store;
    if (mapping != Mapping::Autostart) {
        store = RegistryStore::openForWriting(hive);
        if (!store)
            return std::nullopt;
        if (!key.isEmpty() && !store->keyExists(key)) {
            // The keys above mapped ones exist always; they get their row now.
            if (!(create || alwaysExists(hive, key)) || !isExportableKey(key) ||
                !store->createKey(key))
                return std::nullopt;
        }
    }
    return RegistryKey(std::make_unique<RegistryBackend>(hive, key, true, std::move(store)));
}

ValueType RegistryKey::valueType(const QString& name) const {
    const auto value = backend->lookup(name);
    if (!value)
        return ValueType::Missing;
    switch (value->type) {
    case TypeString:
        return ValueType::String;
    case TypeExpandString:
        return ValueType::ExpandString;
    case TypeDWord:
        return ValueType::DWord;
    }
    // A stored type other than these three is reported as a missing value.
    return ValueType::Missing;
}

std::optional<QString> RegistryKey::readString(const QString& name) const {
    const auto value = backend->lookup(name);
    if (!value || value->type != TypeString)
        return std::nullopt;
    return value->text;
}

std::optional<QString> RegistryKey::readExpandString(const QString& name) const {
    const auto value = backend->lookup(name);
    if (!value || value->type != TypeExpandString)
        return std::nullopt;
    return value->text;
}

std::optional<quint32> RegistryKey::readDWord(const QString& name) const {
    const auto value = backend->lookup(name);
    if (!value || value->type != TypeDWord)
        return std::nullopt;
    return value->number;
}

bool RegistryKey::writeString(const QString& name, const QString& data) {
    // StoredValue has room for a text and a number, and the type says which one counts. The other
    // is left empty or 0 by the three write methods.
    return backend->write(name, StoredValue{TypeString, data, 0});
}

bool RegistryKey::writeExpandString(const QString& name, const QString& data) {
    return backend->write(name, StoredValue{TypeExpandString, data, 0});
}

bool RegistryKey::writeDWord(const QString& name, quint32 data) {
    return backend->write(name, StoredValue{TypeDWord, QString(), data});
}

bool RegistryKey::deleteValue(const QString& name) {
    return backend->remove(name);
}

QStringList RegistryKey::valueNames() const {
    return backend->valueNames();
}

QStringList RegistryKey::subKeyNames() const {
    return backend->subKeyNames();
}

// The path is judged before the store is opened, so a refused one changes nothing. Keys below a
// StoredWithFixed key pass these tests and can be deleted, while that key itself is refused by
// alwaysExists().
bool deleteRegistryTree(Hive hive, const QString& path) {
    const QStringList key = keyComponents(path);
    // The root, mapped keys and the keys above them belong to the system.
    if (key.isEmpty() || alwaysExists(hive, key) || belowMappedKey(hive, key))
        return false;
    const auto store = RegistryStore::openForReading(hive);
    return store && store->deleteTree(key);
}
