// The shared headers of the program plus those of its tests.
#include "pch.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
