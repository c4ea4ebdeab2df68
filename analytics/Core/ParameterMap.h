#pragma once

#include <string>

#include "analytics/Core/OrderedMap.h"
#include "analytics/Core/ParameterValue.h"

namespace KalvoraGames::AnalyticService {

// Parameter id to value, in insertion order: the parameters of an event and the additional
// values a caller passes with a send.
class ParameterMap : public OrderedMap<std::string, ParameterValue> {
public:
    using OrderedMap::OrderedMap;
};

}  // namespace KalvoraGames::AnalyticService
