/*
 * Rethrows the exception in flight so that the catch clauses can turn its type into an HRESULT.
 */
#include "base/check.h"

#include <new>

HRESULT FailureOfCurrentException(HRESULT otherwise) noexcept {
    HRESULT carried = otherwise;
    try {
        // Without an exception in flight this ends the process, so the call belongs inside a
        // handler.
        throw;
    } catch (const vy_exception& exception) {
        carried = exception.hr;
    } catch (const RudException& exception) {
        carried = exception.hr;
    } catch (const std::bad_alloc&) {
        carried = E_OUTOFMEMORY;
    } catch (...) {
    }
    return FAILED(carried) ? carried : otherwise;
}
