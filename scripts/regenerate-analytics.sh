#!/bin/sh
# Regenerates content/analytics/EventsContainer.json and the game's analytics id headers
# from content/analytics/AnalyticsDefinitions.zip. Run from the repository root after
# `make build`; review and commit the changes.
set -e
tool=./build/app/analytics_tool
archive=content/analytics/AnalyticsDefinitions.zip
"$tool" container "$archive" content/analytics/EventsContainer.json
"$tool" ids "$archive" game/Scripts/Analytics
