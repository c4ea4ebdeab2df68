/*
 * Holds start-up settings as a plain value: the constructor demands three of them, and the others
 * have defaults that setters or direct field access can change. Copying a configuration copies its
 * handler too, so anything the handler captures by reference must outlive every copy.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/Platform/AttributionEnvironment.h"
#include "engine/Platform/AttributionLogLevel.h"

namespace Engine {

// The start-up configuration of the attribution SDK.
class AttributionSdkConfig {
public:
    using DeferredDeepLinkHandler = std::function<void(const std::string& deepLink)>;

    // Parameters share the members' names: in each initialiser the outer name is the member and
    // the inner one the parameter.
    AttributionSdkConfig(std::string appToken, AttributionEnvironment environment, bool allowSuppressLogLevel)
        : appToken(std::move(appToken)),
          environment(environment),
          allowSuppressLogLevel(allowSuppressLogLevel) {}

    void SetLogLevel(AttributionLogLevel level) { logLevel = level; }
    void SetEventBufferingEnabled(bool enabled) { eventBufferingEnabled = enabled; }
    void SetLaunchDeferredDeeplink(bool launch) { launchDeferredDeeplink = launch; }
    void SetSendInBackground(bool send) { sendInBackground = send; }
    // The handler and the name of the scene object that carries the SDK component.
    void SetDeferredDeeplinkDelegate(DeferredDeepLinkHandler handler, std::string objectName) {
        // Handler and object name are replaced together, so a second call leaves nothing of the
        // first.
        deferredDeeplinkHandler = std::move(handler);
        sceneObjectName = std::move(objectName);
    }

    std::string appToken;
    AttributionEnvironment environment;
    bool allowSuppressLogLevel;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool eventBufferingEnabled = false;
    bool launchDeferredDeeplink = false;
    bool sendInBackground = false;
    // Empty until a delegate is set; calling an empty std::function throws, so test it first.
    DeferredDeepLinkHandler deferredDeeplinkHandler;
    std::string sceneObjectName;
};

}  // namespace Engine
