#pragma once

namespace KalvoraGames::Zelvane::RecordJson {

// The member of a saved record, or nullptr when the record lacks it (it then keeps its
// default). A record that is not a JSON object is refused with the library's type error.
template <class BasicJsonType>
const BasicJsonType* Member(const BasicJsonType& record, const char* name) {
    if (record.is_object() && !record.contains(name)) {
        return nullptr;
    }
    return &record.at(name);
}

}  // namespace KalvoraGames::Zelvane::RecordJson
