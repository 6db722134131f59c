/*
 * Keeps one process-wide hook: setting replaces the previous one, and running without one does
 * nothing.
 */
#include "outside/ancestor_hook.h"

namespace outside {
namespace {

AncestorHook installed = nullptr;

}  // namespace

void set_ancestor_hook(AncestorHook hook) { installed = hook; }

void run_ancestor_hook(std::string_view class_name, rt::Event e) {
  if (installed) installed(class_name, e);
}

}  // namespace outside
