#pragma once
// The inference runtime in one include: load a Model from bytes, create a Worker for it,
// schedule it with positional input tensors, poll, then peek or read back its outputs.
#include "engine/infer/Model.h"
#include "engine/infer/Status.h"
#include "engine/infer/Tensor.h"
#include "engine/infer/Worker.h"
