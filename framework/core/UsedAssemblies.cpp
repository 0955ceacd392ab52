/*
 * Finds out which registered types a loaded shared library defines. FindLoaded gets the library's
 * path and load address from the dynamic linker, TypeDescriptions reads the ELF file at that path
 * and turns its type symbols into addresses in this process, and TryGetTypes looks each of them up
 * in the TypeRegistry. TryGetType searches the same list. Nothing is cached, so each lookup that
 * gets as far as the file reads it again.
 */
#include "framework/core/UsedAssemblies.h"

#include <elf.h>
#include <link.h>

#include <cstring>
#include <fstream>
#include <typeinfo>

namespace ORBEX::Utility {
namespace {

struct LoadedModule {
  std::string path;
  ElfW(Addr) base = 0;
};

bool EndsWith(const std::string& text, const std::string& tail) {
  // The size check has to come first, because the unsigned subtraction would wrap round for a text
  // shorter than the tail.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The loaded shared library of the module, when there is one.
bool FindLoaded(const std::string& name, LoadedModule& found) {
  struct Search {
    // The leading slash makes the whole file name count: "/x/libengine_ui.so" matches "engine_ui",
    // but "/x/mylibengine_ui.so" does not.
    std::string file;
    LoadedModule* found;
    bool hit = false;
  } search{"/lib" + name + ".so", &found};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) -> int {
        auto* s = static_cast<Search*>(data);
        const std::string path = info->dlpi_name ? info->dlpi_name : "";
        // Returning 0 moves on to the next loaded object, while the 1 below ends the iteration at
        // the first match.
        if (!EndsWith(path, s->file)) return 0;
        *s->found = {path, info->dlpi_addr};
        s->hit = true;
        return 1;
      },
      &search);
  return search.hit;
}

// The addresses of the type descriptions the library defines ("_ZTI" symbols of its dynamic
// symbol table), read from its file. Any unreadable or unexpected file gives none.
std::vector<const std::type_info*> TypeDescriptions(const LoadedModule& module) {
  std::vector<const std::type_info*> out;
  std::ifstream file(module.path, std::ios::binary);
  ElfW(Ehdr) header{};
  if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return out;
  // The file is read straight into native ELF structures, so the magic and the section entry size
  // must fit before the section table is used.
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_shentsize != sizeof(ElfW(Shdr))) return out;
  std::vector<ElfW(Shdr)> sections(header.e_shnum);
  file.seekg(static_cast<std::streamoff>(header.e_shoff));
  if (!file.read(reinterpret_cast<char*>(sections.data()),
                 static_cast<std::streamsize>(sections.size() * sizeof(ElfW(Shdr)))))
    return out;
  for (const auto& section : sections) {
    // For a dynamic symbol table, sh_link is the index of its string table, so it must be in range
    // before it is used.
    if (section.sh_type != SHT_DYNSYM || section.sh_link >= sections.size()) continue;
    const auto& strings = sections[section.sh_link];
    std::string names(strings.sh_size, '\0');
    std::vector<ElfW(Sym)> symbols(section.sh_size / sizeof(ElfW(Sym)));
    file.seekg(static_cast<std::streamoff>(strings.sh_offset));
    if (!file.read(names.data(), static_cast<std::streamsize>(names.size()))) return out;
    file.seekg(static_cast<std::streamoff>(section.sh_offset));
    if (!file.read(reinterpret_cast<char*>(symbols.data()),
                   static_cast<std::streamsize>(symbols.size() * sizeof(ElfW(Sym)))))
      return out;
    for (const auto& symbol : symbols) {
      // Undefined symbols belong to types the library uses but another one defines; skipping them
      // keeps each type with its definer.
      if (symbol.st_shndx == SHN_UNDEF || ELF64_ST_TYPE(symbol.st_info) != STT_OBJECT) continue;
      // The offset is checked first because compare throws when the position lies beyond the end
      // of the string.
      if (symbol.st_name >= names.size() || names.compare(symbol.st_name, 4, "_ZTI") != 0) continue;
      // Symbol values in a shared library are relative to its load address: base 0x7f0000000000
      // and value 0x4010 give 0x7f0000004010.
      out.push_back(reinterpret_cast<const std::type_info*>(module.base + symbol.st_value));
    }
  }
  return out;
}

}  // namespace

std::vector<const Engine::TypeInfo*> UsedAssemblies::TryGetTypes(const std::string& assembly_name) {
  std::vector<const Engine::TypeInfo*> types;
  LoadedModule module;
  if (!FindLoaded(assembly_name, module)) return types;
  for (const std::type_info* description : TypeDescriptions(module))
    if (const Engine::TypeInfo* type = Engine::TypeRegistry::Find(*description)) types.push_back(type);
  return types;
}

const Engine::TypeInfo* UsedAssemblies::TryGetType(const std::string& assembly_name, const std::string& type_name) {
  // A name the registry does not know ends the lookup before any library file is read.
  const Engine::TypeInfo* named = Engine::TypeRegistry::Find(type_name);
  if (!named) return nullptr;
  for (const Engine::TypeInfo* type : TryGetTypes(assembly_name))
    if (type == named) return type;
  return nullptr;
}

}  // namespace ORBEX::Utility
