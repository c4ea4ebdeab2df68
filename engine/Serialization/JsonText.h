#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Serialization/Json.h"
#include "engine/Serialization/SerializationException.h"

namespace Engine {

// Parsing and quoting of JSON read from files: content, preferences, the player's state.
//
// Nesting deeper than kMaxDepth arrays and objects is refused before the parser sees the
// text, so nothing that walks a parsed value recursively (printing, copying, the scene
// builder) can run out of stack on a damaged or hostile file. Our content nests about 16
// deep. Every failure is a SerializationException naming the file: a syntax error (with the
// line and column), nesting too deep, a number beyond the double range ("1e309").
class JsonText {
public:
    JsonText() = delete;

    static constexpr std::size_t kMaxDepth = 256;
    // The longest excerpt of a value quoted in a message, in bytes.
    static constexpr std::size_t kMaxExcerpt = 60;

    // Throws SerializationException(file, "", ...) when the text nests deeper than kMaxDepth.
    static void CheckDepth(std::string_view text, const std::string& file);

    template <class JsonT = Json>
    static JsonT Parse(std::string_view text, const std::string& file) {
        CheckDepth(text, file);
        try {
            return JsonT::parse(text.begin(), text.end());
        } catch (const nlohmann::json::exception& error) {
            throw SerializationException(file, "", "invalid JSON: " + WithoutTag(error.what()));
        }
    }

    // The file's text, parsed. A missing or unreadable file is a SerializationException too.
    static Json ReadFile(const std::string& path);
    // The file's text; a missing or unreadable file is a SerializationException.
    static std::string ReadText(const std::string& path);

    // The value as compact JSON, cut to kMaxExcerpt bytes (on a character boundary) with
    // "..." when longer: what an error message quotes of a value.
    template <class JsonT>
    static std::string Excerpt(const JsonT& value) {
        return Shorten(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    static std::string Shorten(std::string text);

    // What value.dump(indent) gives, written into `text` in place of what it held: a file
    // saved again and again from one buffer allocates nothing once the buffer has grown to
    // its size. Throws as dump does (text that is not UTF-8).
    template <class JsonT>
    static void DumpInto(const JsonT& value, int indent, std::string& text) {
        // One writer per thread and JSON type: the library's writer makes its indent buffer
        // when it is made.
        thread_local auto target = std::make_shared<StringTarget>();
        thread_local nlohmann::detail::serializer<JsonT> writer(target, ' ');
        text.clear();
        target->text = &text;
        writer.dump(value, indent >= 0, false, indent >= 0 ? static_cast<unsigned>(indent) : 0u);
    }

    // The library's message without its "[json.exception.parse_error.101] " tag, the token
    // it quotes cut short.
    static std::string WithoutTag(std::string message);

private:
    // The library's output into the string DumpInto was given.
    struct StringTarget final : nlohmann::detail::output_adapter_protocol<char> {
        std::string* text = nullptr;
        void write_character(char c) override { text->push_back(c); }
        void write_characters(const char* s, std::size_t length) override { text->append(s, length); }
    };
};

}  // namespace Engine
