#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::ads {

enum class Gender { Unknown, Male, Female };

struct BirthDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

/// What an ad load asks the network for: targeting, test devices and extras.
struct AdRequest {
    /// The id that makes the simulator a test device.
    static constexpr const char* kTestDeviceSimulator = "SIMULATOR";

    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    Gender gender = Gender::Unknown;
    std::optional<BirthDate> birthday;
    std::optional<bool> childDirectedTreatment;
    std::vector<std::pair<std::string, std::string>> extras;

    /// One line for the event log: "keywords=game gender=male ...".
    std::string Summary() const;

    class Builder;
};

class AdRequest::Builder {
public:
    Builder& AddTestDevice(std::string value);
    Builder& AddKeyword(std::string value);
    Builder& SetGender(Gender value);
    Builder& SetBirthday(BirthDate value);
    Builder& TagForChildDirectedTreatment(bool value);
    Builder& AddExtra(std::string key, std::string value);
    AdRequest Build() const { return request_; }

private:
    AdRequest request_;
};

}  // namespace engine::ads
