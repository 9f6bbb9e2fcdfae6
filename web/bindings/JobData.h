// A job as the page holds it (plain objects, see quorvel-web.d.ts) and as
// the rules hold it, both ways, and bytes between a Uint8Array and C++:
// what every binding of the job's rules converts the same way.
#pragma once

#include "job/Job.h"

#include <emscripten/val.h>

#include <string>

namespace web {

// A member's text; "" for a missing one, a number as JavaScript writes it.
std::string Member(const emscripten::val &object, const char *name);
// Read as the job file's cells are: missing members are "", a quantity ""
// (which is refused).
job::JobOpening ToOpening(const emscripten::val &object);
job::Job ToJob(const emscripten::val &object);
// An opening with its quantity as a number and its unit as text.
emscripten::val OpeningData(const job::JobOpening &opening);
// The job with its openings' quantity as a number and their unit as text.
emscripten::val JobData(const job::Job &job);

// A copy in a new Uint8Array, which outlives the bytes.
emscripten::val Bytes(std::string_view bytes);
// The bytes of a Uint8Array (or an array of numbers); "" for anything else.
std::string FromBytes(const emscripten::val &array);

} // namespace web
