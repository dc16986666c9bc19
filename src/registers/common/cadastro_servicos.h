#pragma once
// The shared lookups and validators that the registers call, gathered in
// one namespace; the registers call them only through this header.
#include "core/cep_nacional.h"
#include "core/combos.h"
#include "core/duplicidade.h"
#include "core/razao.h"
#include "core/status_cadastro.h"
#include "core/textos_status.h"
#include "core/validar.h"

#include <QString>
#include <QVector>
#include <QPair>

class QComboBox;

namespace korv {
class Conexao;
}

namespace korv::servicos {

using korv::BUSCAR_CEP;
using korv::BUSCAR_CMZ_RAZAO;
using korv::BUSCAR_CODIGO;
using korv::BUSCAR_CRS_RAZAO;
using korv::BUSCAR_IDCRS_RAZAO;
using korv::BUSCAR_SPS_CLIENTE;
using korv::BUSCAR_STATUS;
using korv::BUSCAR_STATUS_CADASTRO_CLIENTE;
using korv::CARREGAR_COMBO;
using korv::CARREGAR_COMBO_FILTRO;
using korv::CARREGAR_COMBO_RAZAO;
using korv::CARREGAR_COMBO_FILTRO_TEXTO;
using korv::CARREGAR_COMBO_TODOS;
using korv::CONFERIR_RAZAO_CRS;
using korv::VALIDAR_CNPJ;
using korv::VALIDAR_CPF;
using korv::VALIDAR_EMAIL;
using korv::VALIDAR_INSCRICAO_ESTADUAL;
using korv::VERIFICAR_CNPJ_CPF_DUPLICADO;

// The process catalogue rows of a register: its form, its procedure
// (numbered as the form) and its operations.
struct ProcessoCatalogo {
    int pse;
    const char *sel;
};
void semearCatalogoRegistro(Conexao &c, int cfs, const char *formulario, const char *procedimento,
                            std::initializer_list<ProcessoCatalogo> processos);
void semearCatalogoRegistro(Conexao &c, int cfs, const QString &formulario, const QString &procedimento,
                            const QVector<QPair<qint32, QString>> &processos);

}  // namespace korv::servicos
