#include "platform/shared_library.h"

#include <dlfcn.h>

TSharedLibrary::TSharedLibrary(const char* fileName) : m_handle(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {}

TSharedLibrary::~TSharedLibrary()
{
    if (m_handle)
        dlclose(m_handle);
}

void* TSharedLibrary::FindSymbol(const char* name) const
{
    return m_handle ? dlsym(m_handle, name) : nullptr;
}
