#pragma once

#include "Library/QVLib/String.h"

const char* GetStoreClassName();

void ConnectStoreJNI();
/// Each gives false when the Java side has not taken the request, and so will never answer it.
bool UpdateProductJNI(const QVLib::cBasicString& productIDs);
bool PurchaseJNI(const QVLib::cBasicString& productID);
bool RetryJNI(const QVLib::cBasicString& transactionID, const QVLib::cBasicString& productID);
