/*
 * Copies the source profile's data once, so later changes to the source do not show, and checks
 * that an event belongs to the profile.
 */
#include "analytics/Core/RuntimeEventProfile.h"

#include "analytics/Exceptions/AnalyticsServiceException.h"

namespace KalvoraGames::AnalyticService {

RuntimeEventProfile::RuntimeEventProfile(const IEventProfile& profile)
    : _eventId(profile.EventId()),
      _eventType(profile.EventType()),
      _parameters(profile.Parameters()),
      _attachedEvents(profile.AttachedEvents()),
      _customAttributes(profile.CustomAttributes()) {}

bool RuntimeEventProfile::CanSend(const IEvent& event) {
    // A mismatch is thrown, so the result is never false.
    if (event.Id() != _eventId) {
        throw AnalyticsServiceException("Event profile id " + _eventId + " does not match event id " +
                                        event.Id());
    }
    return true;
}

}  // namespace KalvoraGames::AnalyticService
