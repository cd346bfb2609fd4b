#pragma once

#include <string>
#include <vector>

namespace platform {

// The settings every advertisement request carries once they are set: whether the app is to be
// treated as directed at children, and its users as under the age of consent.
struct AdRequestConfiguration {
    bool tagForChildDirectedTreatment = false;
    bool tagForUnderAgeOfConsent = false;
};

// One request for an advertisement.
struct AdRequest {
    std::vector<std::string> keywords;
};

// Why a load or a show failed.
struct AdError {
    int code = 0;
    std::string domain;
    std::string message;

    std::string ToString() const {
        return "Code: " + std::to_string(code) + ", Domain: " + domain + ", Message: " + message;
    }
};

// What a rewarded advertisement grants.
struct AdReward {
    std::string type;
    double amount = 0.0;
};

enum class AdPosition { Top, Bottom };

// A banner's size in density-independent pixels; the standard banner is 320 x 50.
struct AdSize {
    int width = 320;
    int height = 50;

    static AdSize Banner() { return {}; }
};

}  // namespace platform
