/*
 * Turns the unpacked archive entries into typed tables. Entries are first indexed by bare file
 * name, then each table is wrapped with its names for error messages and walked row by row. Rows
 * are split into text fields, and a lambda per table checks them and fills the matching member.
 * The tables are not checked against each other here: an attached event or a funnel step may name
 * an id that no other table lists.
 */
#include "analytics/CodeGeneration/ZipEventsContainer.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <unordered_map>

#include "analytics/Exceptions/AnalyticsServiceException.h"
#include "analytics/Extensions/StringUtils.h"

using KalvoraGames::AnalyticService::AnalyticsServiceException;
using KalvoraGames::AnalyticService::EventType;
using KalvoraGames::AnalyticService::OrderedSet;
using KalvoraGames::AnalyticService::StringUtils;

namespace {

using Fields = std::vector<std::string>;

// One table's text with its name for messages.
struct Table {
    // These are references and a pointer, not copies, so the archive name and the entry map must
    // outlive the table.
    const std::string& archive;
    const char* entry;
    const std::string& text;

    // Marked noreturn so that callers such as ParseType can end with it and need no return value.
    [[noreturn]] void Fail(std::size_t line, const std::string& problem) const {
        throw AnalyticsServiceException(archive + ": " + entry + ":" + std::to_string(line) + ": " + problem);
    }

    // Calls `row` with the fields and the 1-based line number of every non-empty line.
    void ForEachRow(const std::function<void(const Fields&, std::size_t)>& row) const {
        std::size_t start = 0;
        std::size_t number = 0;
        // The bound includes text.size() so that a last line without a line feed is still read.
        // For "a\nb" (size 3) the lines start at 0 and 2, and the next start, 4, ends the loop. A
        // final line feed yields one more line, which is empty and skipped.
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            std::string_view line(text.data() + start, end - start);
            // Counted before empty lines are skipped, so messages give the line's real position in
            // the entry.
            ++number;
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            if (!line.empty()) {
                row(Split(line), number);
            }
            start = end + 1;
        }
    }

    // Gives at least one field, even for empty text, which is why callers may read fields[0]
    // unchecked. Empty pieces are kept: "a,,b" gives "a", "" and "b", and "a," gives "a" and "".
    static Fields Split(std::string_view line, char separator = ',') {
        Fields fields;
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = line.find(separator, start);
            fields.emplace_back(
                line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
            if (comma == std::string_view::npos) {
                return fields;
            }
            start = comma + 1;
        }
    }
};

bool HasField(const Fields& fields, const char* value) {
    return std::find(fields.begin(), fields.end(), value) != fields.end();
}

const std::string& EntryText(const std::unordered_map<std::string, std::string>& entries,
                             const std::string& archive, const char* name) {
    const auto found = entries.find(name);
    if (found == entries.end()) {
        throw AnalyticsServiceException(archive + ": the archive has no entry \"" + name + "\"");
    }
    return found->second;
}

// Keys each entry by the part of its name after the last slash, so "defs/Events.csv" is found as
// "Events.csv". The same file name in two folders is therefore refused, as it would be unclear
// which one to read.
std::unordered_map<std::string, std::string> ExtractData(const std::vector<Engine::ZipEntry>& archive,
                                                         const std::string& archiveName) {
    std::unordered_map<std::string, std::string> entries;
    for (const auto& entry : archive) {
        const auto slash = entry.name.find_last_of('/');
        const std::string name = slash == std::string::npos ? entry.name : entry.name.substr(slash + 1);
        if (!entries.emplace(name, entry.bytes).second) {
            throw AnalyticsServiceException(archiveName + ": two entries are named \"" + name + "\"");
        }
    }
    return entries;
}

// Reads the first field of each row and ignores the rest. A row whose first field equals an
// excluded word is a heading and is skipped; the comparison is made before trimming.
OrderedSet<std::string> ParseToHashSet(const Table& table, std::initializer_list<const char*> excluded) {
    OrderedSet<std::string> ids;
    table.ForEachRow([&](const Fields& fields, std::size_t) {
        for (const char* value : excluded) {
            if (fields[0] == value) {
                return;
            }
        }
        ids.Add(StringUtils::Trim(fields[0]));
    });
    return ids;
}

EventType ParseType(const Table& table, const std::string& field, std::size_t line) {
    const std::string type = StringUtils::Trim(field);
    if (type == "Generic") {
        return EventType::Generic;
    }
    if (type == "Funnel") {
        return EventType::Funnel;
    }
    table.Fail(line, "the event type \"" + type + "\" is neither Generic nor Funnel");
}

}  // namespace

ZipEventsContainer::ZipEventsContainer(const std::vector<Engine::ZipEntry>& archive,
                                       const std::string& archiveName) {
    // Must stay alive for the whole constructor, because the tables below refer to its texts. All
    // five entries are looked up before any row is parsed, so a missing entry is reported ahead of
    // a malformed row.
    const auto entries = ExtractData(archive, archiveName);
    const Table events{archiveName, "Events.csv", EntryText(entries, archiveName, "Events.csv")};
    const Table observable{archiveName, "ObservableParameters.csv",
                           EntryText(entries, archiveName, "ObservableParameters.csv")};
    const Table parameters{archiveName, "Parameters.csv", EntryText(entries, archiveName, "Parameters.csv")};
    const Table funnels{archiveName, "Funnels.csv", EntryText(entries, archiveName, "Funnels.csv")};
    const Table steps{archiveName, "FunnelSteps.csv", EntryText(entries, archiveName, "FunnelSteps.csv")};

    events.ForEachRow([&](const Fields& fields, std::size_t line) {
        // A row counts as the heading when any of its fields is exactly "id", wherever the row
        // stands.
        if (HasField(fields, "id")) {
            return;
        }
        // Guards the reads up to fields[3]; further fields are ignored.
        if (fields.size() < 4) {
            events.Fail(line, "expected 4 fields (id, attribution token, type, attached events), found " +
                                  std::to_string(fields.size()));
        }
        ZipEvent event{fields[0], fields[1], ParseType(events, fields[2], line), {}};
        // An empty field still gives one empty id, while "a| b" gives "a" and "b".
        for (const auto& id : Table::Split(fields[3], '|')) {
            event.AttachedEvents.push_back(StringUtils::Trim(id));
        }
        if (Events.ContainsKey(event.Id)) {
            events.Fail(line, "the event \"" + event.Id + "\" is listed twice");
        }
        // The key is copied first because the same call moves the event, and its Id with it.
        const std::string id = event.Id;
        Events.Add(id, std::move(event));
    });
    ObservableParameters = ParseToHashSet(observable, {"id"});
    parameters.ForEachRow([&](const Fields& fields, std::size_t line) {
        ZipParameters row{fields[0], {}};
        // Field 0 is the event id, so parameters start at 1. Gaps are skipped: "e1,p1,,p2" gives
        // p1 and p2.
        for (std::size_t i = 1; i < fields.size(); ++i) {
            if (!fields[i].empty()) {
                row.Parameters.Add(StringUtils::Trim(fields[i]));
            }
        }
        if (Parameters.ContainsKey(row.EventId)) {
            parameters.Fail(line, "the event \"" + row.EventId + "\" has two rows");
        }
        const std::string id = row.EventId;
        Parameters.Add(id, std::move(row));
    });
    Funnels = ParseToHashSet(funnels, {"funnel_id", "id"});
    steps.ForEachRow([&](const Fields& fields, std::size_t line) {
        if (HasField(fields, "funnel_id")) {
            return;
        }
        if (fields.size() < 3) {
            steps.Fail(line, "expected 3 fields (funnel id, index, step id), found " +
                                 std::to_string(fields.size()));
        }
        // Rows of one funnel are gathered under its id and need not be adjacent. The first row
        // creates the entry, which is then looked up again to get a pointer to the stored one.
        ZipFunnelSteps* funnel = FunnelSteps.Find(fields[0]);
        if (!funnel) {
            FunnelSteps.Add(fields[0], ZipFunnelSteps{fields[0], {}, {}});
            funnel = FunnelSteps.Find(fields[0]);
        }
        // Both lists grow together, so Steps[i] belongs to Indexes[i]. The row "f1,1,open" adds
        // step "open" with index "1", kept as text.
        funnel->Steps.push_back(fields[2]);
        funnel->Indexes.push_back(fields[1]);
    });
}
