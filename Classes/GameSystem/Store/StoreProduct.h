#pragma once

#include "Library/QVLib/String.h"

#include <cstdint>

/// One pack of money, with what the store says about it.
class cStoreProduct
{
public:
    cStoreProduct(QVLib::cBasicString productID, std::int64_t amount)
        : _ProductID(std::move(productID)), _Amount(amount)
    {
    }
    virtual ~cStoreProduct() = default;

    const QVLib::cBasicString& GetProductID() const { return _ProductID; }
    std::int64_t GetAmount() const { return _Amount; }
    const QVLib::cBasicString& GetTitle() const { return _Title; }
    const QVLib::cBasicString& GetDescription() const { return _Description; }
    /// As the store writes it, with its currency sign.
    const QVLib::cBasicString& GetPrice() const { return _Price; }
    float GetCost() const { return _Cost; }
    const QVLib::cBasicString& GetCurrencyCode() const { return _CurrencyCode; }

    void SetAmount(std::int64_t amount) { _Amount = amount; }
    void SetTitle(QVLib::cBasicString title) { _Title = std::move(title); }
    void SetDescription(QVLib::cBasicString description) { _Description = std::move(description); }
    void SetPrice(QVLib::cBasicString price) { _Price = std::move(price); }
    void SetCost(float cost) { _Cost = cost; }
    void SetCurrencyCode(QVLib::cBasicString code) { _CurrencyCode = std::move(code); }

private:
    QVLib::cBasicString _ProductID;
    std::int64_t _Amount;
    QVLib::cBasicString _Title;
    QVLib::cBasicString _Description;
    QVLib::cBasicString _Price;
    float _Cost = 0;
    QVLib::cBasicString _CurrencyCode;
};

/// A pack whose display fields come from the store's JSON details.
class cGPStoreProduct : public cStoreProduct
{
public:
    using cStoreProduct::cStoreProduct;

    /// Details that cannot be read empty the display fields.
    void Update(const QVLib::cBasicString& details);
    const QVLib::cBasicString& GetDetails() const { return _Details; }
    bool HasDisplayFields() const { return _HasDisplayFields; }

private:
    void ReadCost();

    QVLib::cBasicString _Details;
    bool _HasDisplayFields = false;
};
