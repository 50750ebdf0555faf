/*
 * Typed access to a parsed JSON object, writing straight into the caller's fields. Each public
 * method looks up its key through Find, checks the value's type and either assigns the field or
 * records a failure. The error string is shared with the readers made for nested records, and once
 * it holds text every later lookup returns nothing. A caller can therefore read a long run of
 * fields and test Ok once at the end.
 */
#pragma once
#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace Vexlore {

// Reads the fields of one JSON object of the save record. A missing key leaves the field at the
// value it already holds (the new-profile value), an unknown key is never looked at, and a value
// of the wrong type fails the whole read: the first such failure is kept with the key's path.
class RecordReader {
public:
    // The object and the error string are held by reference and pointer, so both must outlive the
    // reader. The string must start empty, or nothing is read.
    RecordReader(const nlohmann::json& object, std::string path, std::string* error)
        : object_(object), path_(std::move(path)), error_(error) {
        if (!object_.is_object()) Fail(path_, "expected an object");
    }

    bool Ok() const { return error_->empty(); }

    void Int(const char* key, int32_t& out) {
        if (const auto* v = Find(key)) ReadInt(*v, Path(key), out);
    }
    void Bool(const char* key, bool& out) {
        const auto* v = Find(key);
        if (!v) return;
        if (v->is_boolean())
            out = v->get<bool>();
        else
            Fail(Path(key), "expected true or false");
    }
    void Text(const char* key, std::string& out) {
        const auto* v = Find(key);
        if (!v) return;
        if (v->is_string())
            out = v->get<std::string>();
        else
            Fail(Path(key), "expected a string");
    }
    // Enumerations are stored as their integer values.
    template <class E>
    void Enum(const char* key, E& out) {
        static_assert(std::is_enum_v<E>);
        // Starts from the current value, so that a missing key or a failed read writes the same
        // enumerator back.
        int32_t raw = static_cast<int32_t>(out);
        Int(key, raw);
        out = static_cast<E>(raw);
    }

    void IntList(const char* key, std::vector<int32_t>& out) {
        List(key, out, [this](const nlohmann::json& v, const std::string& path, int32_t& item) {
            ReadInt(v, path, item);
        });
    }
    template <class E>
    void EnumList(const char* key, std::vector<E>& out) {
        List(key, out, [this](const nlohmann::json& v, const std::string& path, E& item) {
            int32_t raw = 0;
            ReadInt(v, path, raw);
            item = static_cast<E>(raw);
        });
    }
    void TextList(const char* key, std::vector<std::string>& out) {
        List(key, out, [this](const nlohmann::json& v, const std::string& path, std::string& item) {
            if (v.is_string())
                item = v.get<std::string>();
            else
                Fail(path, "expected a string");
        });
    }
    // A list of nested records; T has `void Read(RecordReader&)`.
    template <class T>
    void RecordList(const char* key, std::vector<T>& out) {
        List(key, out, [this](const nlohmann::json& v, const std::string& path, T& item) {
            // Passing the same error pointer makes a failure inside the item stop the outer reader
            // too, with a full path such as "cardData[2].currentLevel".
            RecordReader nested(v, path, error_);
            if (nested.Ok()) item.Read(nested);
        });
    }

private:
    const nlohmann::json* Find(const char* key) const {
        // The object check matters because the constructor only records a non-object and still
        // leaves a usable reader.
        if (!Ok() || !object_.is_object()) return nullptr;
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }

    std::string Path(const char* key) const { return path_.empty() ? std::string(key) : path_ + "." + key; }

    void Fail(const std::string& path, const char* what) {
        // Later failures are dropped, so the message names the first one.
        if (Ok()) *error_ = path + ": " + what;
    }

    void ReadInt(const nlohmann::json& v, const std::string& path, int32_t& out) {
        // The parser stores non-negative whole numbers as unsigned, so this branch comes first:
        // 2147483648 is refused here, while -2147483648 passes below. A number written as 1.0 is
        // floating point and fails as not whole.
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            if (u > static_cast<uint64_t>(INT32_MAX)) return Fail(path, "whole number out of 32-bit range");
            out = static_cast<int32_t>(u);
        } else if (v.is_number_integer()) {
            auto i = v.get<int64_t>();
            if (i < INT32_MIN || i > INT32_MAX) return Fail(path, "whole number out of 32-bit range");
            out = static_cast<int32_t>(i);
        } else {
            Fail(path, "expected a whole number");
        }
    }

    template <class T, class ReadItem>
    void List(const char* key, std::vector<T>& out, ReadItem readItem) {
        const auto* v = Find(key);
        if (!v) return;
        if (!v->is_array()) return Fail(Path(key), "expected a list");
        // Items are collected aside and moved in only when all have been read. A bad element thus
        // leaves the field's old list intact, and a good list replaces the old one instead of
        // adding to it.
        std::vector<T> items;
        items.reserve(v->size());
        size_t index = 0;
        for (const auto& element : *v) {
            T item{};
            readItem(element, Path(key) + "[" + std::to_string(index++) + "]", item);
            if (!Ok()) return;
            items.push_back(std::move(item));
        }
        out = std::move(items);
    }

    const nlohmann::json& object_;
    std::string path_;
    std::string* error_;
};

}  // namespace Vexlore
