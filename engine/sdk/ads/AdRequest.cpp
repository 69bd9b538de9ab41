/*
 * Builds ad requests step by step and renders a request as one line of text. The Builder's methods
 * change the request it holds and return the Builder itself, so calls can be chained. Build hands
 * out a copy, so the Builder can go on being used without changing requests already built.
 */
#include "engine/sdk/ads/AdRequest.h"

#include <cstdio>

namespace engine::ads {
namespace {

const char* GenderName(Gender gender) {
    switch (gender) {
        case Gender::Male: return "male";
        case Gender::Female: return "female";
        case Gender::Unknown: break;
    }
    return "unknown";
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    // The comma goes in front once there is text before it: "a" and "b" give "a,b", and an empty
    // list gives an empty string.
    for (const std::string& item : items) out += (out.empty() ? "" : ",") + item;
    return out;
}

}  // namespace

std::string AdRequest::Summary() const {
    // These three entries appear even when nothing was set; the ones below appear only when they
    // have a value.
    std::string out = "testDevices=" + Joined(testDevices) + " keywords=" + Joined(keywords) +
                      " gender=" + GenderName(gender);
    if (birthday) {
        char date[16];
        // Zero-padded, so year 2010, month 3, day 5 gives 2010-03-05. Longer output is cut to fit
        // the buffer.
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", birthday->year, birthday->month, birthday->day);
        out += std::string(" birthday=") + date;
    }
    // Unset and false differ: unset leaves the entry out, false is written.
    if (childDirectedTreatment) out += std::string(" childDirected=") + (*childDirectedTreatment ? "true" : "false");
    for (const auto& [key, value] : extras) out += " " + key + "=" + value;
    return out;
}

AdRequest::Builder& AdRequest::Builder::AddTestDevice(std::string value) {
    request_.testDevices.push_back(std::move(value));
    return *this;
}

AdRequest::Builder& AdRequest::Builder::AddKeyword(std::string value) {
    request_.keywords.push_back(std::move(value));
    return *this;
}

AdRequest::Builder& AdRequest::Builder::SetGender(Gender value) {
    request_.gender = value;
    return *this;
}

AdRequest::Builder& AdRequest::Builder::SetBirthday(BirthDate value) {
    request_.birthday = value;
    return *this;
}

AdRequest::Builder& AdRequest::Builder::TagForChildDirectedTreatment(bool value) {
    request_.childDirectedTreatment = value;
    return *this;
}

AdRequest::Builder& AdRequest::Builder::AddExtra(std::string key, std::string value) {
    // A repeated key is kept as a further entry, in the order added.
    request_.extras.emplace_back(std::move(key), std::move(value));
    return *this;
}

}  // namespace engine::ads
