/*
 * Reads JSON files as text, guards the parser against deep nesting, and trims what messages quote
 * from a file. ReadFile passes the text of ReadText to Parse, which runs CheckDepth before parsing
 * and sends library errors through WithoutTag.
 */
#include "engine/Serialization/JsonText.h"

#include "engine/Storage/File.h"
#include "engine/Storage/IOException.h"

namespace Engine {

void JsonText::CheckDepth(std::string_view text, const std::string& file) {
    std::size_t depth = 0;
    std::size_t line = 1;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (c == '\n') {
            ++line;
        }
        // Brackets inside strings do not nest. The escape flag keeps the quote in "a\"[" from
        // ending the string early, which would make the bracket count.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) {
                throw SerializationException(file, "",
                                             "arrays and objects nested deeper than " +
                                                 std::to_string(kMaxDepth) + " levels (line " +
                                                 std::to_string(line) + ")");
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // An unmatched closing bracket must not wrap the unsigned depth; the parser reports it
            // later.
            --depth;
        }
    }
}

Json JsonText::ReadFile(const std::string& path) {
    return Parse(ReadText(path), path);
}

std::string JsonText::ReadText(const std::string& path) {
    try {
        return File::ReadAllText(path);
    } catch (const IOException& error) {
        throw SerializationException(path, "", error.what());
    }
}

std::string JsonText::Shorten(std::string text) {
    if (text.size() <= kMaxExcerpt) {
        return text;
    }
    std::size_t end = kMaxExcerpt;
    // Not inside a UTF-8 sequence: continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) {
        --end;
    }
    text.resize(end);
    return text + "...";
}

std::string JsonText::WithoutTag(std::string message) {
    if (auto end = message.find("] "); message.starts_with("[json.") && end != std::string::npos) {
        message = message.substr(end + 2);
    }
    // The library quotes the token it read ('1111...'), which may be the whole rest of a file.
    const auto open = message.find('\'');
    const auto close = message.rfind('\'');
    // A lone quote or an empty pair leaves nothing to shorten.
    if (open != std::string::npos && close > open + 1) {
        message = message.substr(0, open + 1) + Shorten(message.substr(open + 1, close - open - 1)) +
                  message.substr(close);
    }
    return message;
}

}  // namespace Engine
