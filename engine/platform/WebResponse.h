#pragma once
#include <string>

namespace Engine {

enum class WebResult {
    Success,              // the server answered with a status below 400
    ConnectionError,      // no answer: bad address, no route, refused, time-out, or https without TLS
    ProtocolError,        // the server answered with a status of 400 or more
    DataProcessingError,  // the answer could not be read as HTTP
};

struct WebResponse {
    WebResult result = WebResult::ConnectionError;
    int status = 0;  // HTTP status, 0 when there was no answer
    std::string body;
    std::string error;  // empty on success

    bool Ok() const { return result == WebResult::Success; }
};

const char* WebResultName(WebResult result);

}  // namespace Engine
