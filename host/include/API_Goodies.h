// Small services of the host.
#pragma once

#include "GSRoot.hpp"

enum API_GoodiesID : GSType {
    // (const API_NeigID*, API_ElemTypeID*): the element type of a selected element's kind.
    APIAny_NeigIDToElemTypeID = 0x4E544F45, // 'NTOE'
    // (const Int32* shown priority, Int32* element priority)
    APIAny_UI2ElemPriorityID = 0x55324550, // 'U2EP'
    // (const Int32* element priority, Int32* shown priority)
    APIAny_Elem2UIPriorityID = 0x45325550, // 'E2UP'
};

GSErrCode ACAPI_Goodies(API_GoodiesID code, void* par1 = nullptr, void* par2 = nullptr, void* par3 = nullptr,
                        void* par4 = nullptr);
