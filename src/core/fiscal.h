#pragma once
// Lookups in the suite's fiscal book: is a document of this number recorded?
#include <QString>

namespace korv {

// An NF-e of the model, emission kind ("0-Emissão Propria", "DOCUMENTO
// FISCAL - PROPRIO", "0"; "1-Emissão de Terceiros", "DOCUMENTO FISCAL -
// TERCEIROS", "1") and direction ("0-Entrada", "0"; "FATURA", "SAIDA",
// "1-Saida", "1"; any other text: either direction), of the entity, in an
// active header. When there is none it says so and gives false; an empty
// direction or an emission kind outside those texts gives false with
// nothing shown and nothing read.
bool BUSCAR_DOCUMENTO_FISCAL(const QString &emissao, qint16 modelo, const QString &direcao, qint32 numero,
                             qint16 idtrs, qint32 crs);

// A document of the number, model, emission kind and direction, of any
// entity and in any state of its header; model 99 looks among the active
// service invoices ("EMISSÃO PROPRIA", "EMISSÃO TERCEIRO" and the two
// "DOCUMENTO FISCAL" texts) and ignores the direction, except that an
// empty one gives false at once.
bool BUSCAR_NFSE(const QString &emissao, qint16 modelo, const QString &direcao, qint32 numero);

}  // namespace korv
