#pragma once

#include <string>
#include <vector>

#include "foundation/Base/Runtime/Progress/IProgressReceiver.h"

namespace Testing {

// Records every report as text: "0.5" for a value, "'text'" for a message, "1 'text'" for both.
class RecordingProgressReceiver : public KalvoraGames::Base::IProgressReceiver {
public:
    void Report(float value) override { reports.push_back(Number(value)); }
    void Report(const std::string& message) override { reports.push_back("'" + message + "'"); }
    void Report(float value, const std::string& message) override {
        reports.push_back(Number(value) + " '" + message + "'");
    }

    std::vector<std::string> reports;

private:
    static std::string Number(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
        return text;
    }
};

}  // namespace Testing
