/*
 * Supplies the default for uses that cannot be switched off.
 */
#include "game/player/Interfaces.h"

#include <stdexcept>

void IUseThis::UnUseThis() { throw std::logic_error("UnUseThis is not supported."); }
