#pragma once

#include <dlfcn.h>

namespace core {

// A shared library opened when first needed rather than linked, so that
// runs that never use it do not load it at start. It stays loaded to the
// end of the run.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* soname)
        : m_handle(::dlopen(soname, RTLD_NOW | RTLD_LOCAL))
    {
    }
    // Sets `function` to the library's function `name`, null when missing.
    template <class Function> void resolve(Function& function, const char* name)
    {
        function = m_handle ? reinterpret_cast<Function>(::dlsym(m_handle, name)) : nullptr;
        m_complete = m_complete && function;
    }
    // Whether the library opened and every function asked for was found.
    bool complete() const { return m_handle && m_complete; }

private:
    void* m_handle;
    bool m_complete = true;
};

} // namespace core
