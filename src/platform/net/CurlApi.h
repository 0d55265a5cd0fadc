#pragma once

#include <curl/curl.h>

#include <string>

#include "platform/dynlib/LoadedApi.h"

namespace platform::net {

#define TOVI_CURL_FUNCTIONS(X) \
  X(curl_global_init)          \
  X(curl_easy_init)            \
  X(curl_easy_cleanup)         \
  X(curl_easy_setopt)          \
  X(curl_easy_getinfo)         \
  X(curl_easy_strerror)        \
  X(curl_multi_init)           \
  X(curl_multi_cleanup)        \
  X(curl_multi_add_handle)     \
  X(curl_multi_remove_handle)  \
  X(curl_multi_perform)        \
  X(curl_multi_info_read)      \
  X(curl_slist_append)         \
  X(curl_slist_free_all)

// The HTTP library's functions, loaded by the first request that goes to the
// network (reading local files needs none of it). Loading also starts the
// library for the process, once.
struct CurlApi {
  TOVI_CURL_FUNCTIONS(TOVI_API_MEMBER)
};

// The loaded and started table, or null with the reason in `error`.
const CurlApi* curlApi(std::string& error);

}  // namespace platform::net
