/*
 * Parses JSON text while letting numbers too large for a double through as null. ParseJsonText
 * runs the parser over a private copy of the text; when a number overflows, it records the path
 * and position, blanks the number out in the copy and starts again with an empty document.
 * PathTrackingParser supplies the path by keeping one frame per open object or array while the
 * library builds the values.
 */
#include "engine/platform/detail/JsonText.h"

#include <exception>

namespace Engine::Detail {
namespace {

using Json = nlohmann::json;
using DomParser = nlohmann::detail::json_sax_dom_parser<Json>;

// The library's document builder, also keeping the path of the value being read, so that a number
// the library refuses can be named.
class PathTrackingParser : public DomParser {
public:
    // The false stops the base builder from throwing on errors; parse_error below records them
    // instead.
    explicit PathTrackingParser(Json& document) : DomParser(document, false) {}

    bool null() { return Value(DomParser::null()); }
    bool boolean(bool v) { return Value(DomParser::boolean(v)); }
    bool number_integer(number_integer_t v) { return Value(DomParser::number_integer(v)); }
    bool number_unsigned(number_unsigned_t v) { return Value(DomParser::number_unsigned(v)); }
    bool number_float(number_float_t v, const string_t& s) { return Value(DomParser::number_float(v, s)); }
    bool string(string_t& v) { return Value(DomParser::string(v)); }
    bool binary(binary_t& v) { return Value(DomParser::binary(v)); }
    bool start_object(std::size_t n) {
        frames_.push_back({true, {}, 0});
        return DomParser::start_object(n);
    }
    bool key(string_t& k) {
        frames_.back().key = k;
        return DomParser::key(k);
    }
    bool end_object() {
        // The frame goes before Value runs, so that the finished object is counted in the array
        // around it, not in itself.
        frames_.pop_back();
        return Value(DomParser::end_object());
    }
    bool start_array(std::size_t n) {
        frames_.push_back({false, {}, 0});
        return DomParser::start_array(n);
    }
    bool end_array() {
        frames_.pop_back();
        return Value(DomParser::end_array());
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& ex) {
        failed_ = true;
        message_ = ex.what();
        // 406 is the library's id for a number out of range, the one error ParseJsonText can
        // recover from.
        overflow_ = ex.id == 406;
        position_ = position;
        token_ = token;
        return false;
    }

    // Where the next value goes.
    std::string Path() const {
        // Open frames with key "a", key "b", index 2 and key "c" give "a.b[2].c".
        std::string path;
        for (const Frame& f : frames_) {
            if (f.isObject) {
                if (!path.empty()) path += '.';
                path += f.key;
            } else {
                path += '[';
                path += std::to_string(f.index);
                path += ']';
            }
        }
        return path;
    }

    bool failed_ = false;
    bool overflow_ = false;
    std::string message_, token_;
    std::size_t position_ = 0;

private:
    struct Frame {
        bool isObject;
        std::string key;
        std::size_t index;
    };
    // Runs after a value is finished, so an array's index is the number of elements before the one
    // being read.
    bool Value(bool ok) {
        if (!frames_.empty() && !frames_.back().isObject) ++frames_.back().index;
        return ok;
    }
    std::vector<Frame> frames_;
};

void LineAndColumn(std::string_view text, size_t offset, size_t& line, size_t& column) {
    line = 1;
    column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

// Enough for any document a person writes; past it the text is refused rather than reparsed again.
constexpr size_t MaxNumbersTooLarge = 64;

}  // namespace

std::string JsonNumberTooLarge::Describe() const {
    return (path.empty() ? std::string() : path + ": ") + "the number " + token + " at line " +
           std::to_string(line) + ", column " + std::to_string(column) + " is too large";
}

JsonTextRead ParseJsonText(std::string_view original) {
    JsonTextRead r;
    std::string text(original);
    try {
        for (;;) {
            Json root;
            PathTrackingParser parser(root);
            // The final true makes the parser refuse anything but white space after the value.
            const bool parsed = Json::sax_parse(text, &parser, Json::input_format_t::json, true);
            if (parsed && !parser.failed_) {
                r.value = std::move(root);
                r.ok = true;
                return r;
            }
            // A number the library cannot hold: note it, blank it out as null (same length, so
            // every later position still matches the text as written) and read again.
            const size_t length = parser.token_.size();
            // Besides other errors, this stops when the token has no room for "null", its position
            // does not fit the text, or 64 numbers are already listed. Each retry removes one
            // number, so the loop ends.
            if (!parser.overflow_ || length < 4 || parser.position_ < length ||
                parser.position_ > text.size() || r.tooLarge.size() >= MaxNumbersTooLarge) {
                r.error = parser.message_.empty() ? "not valid JSON" : parser.message_;
                r.tooLarge.clear();
                return r;
            }
            JsonNumberTooLarge big;
            big.path = parser.Path();
            big.token = parser.token_;
            const size_t start = parser.position_ - length;
            LineAndColumn(original, start, big.line, big.column);
            r.tooLarge.push_back(std::move(big));
            // "1e309" becomes "null" and one space.
            text.replace(start, length, "null" + std::string(length - 4, ' '));
        }
    } catch (const std::exception& e) {
        // Other exceptions, such as a failed allocation, also end as an error result.
        r.value = nullptr;
        r.ok = false;
        r.error = e.what();
        r.tooLarge.clear();
        return r;
    }
}

}  // namespace Engine::Detail
