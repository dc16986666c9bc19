#pragma once
// What one member of the legal-entity register family is: the profile
// that the shared register screen, its blocks and its search read. A new
// register declares one of these and adds only its own blocks.
#include <QString>
#include <QStringList>
#include <QVector>

namespace korv {

// Which documents a record carries.
enum class ModeloDocumento { PorClasse, Empresa, Pessoa, Estrangeiro, Nenhum };
// Which addresses a record has.
enum class ModeloEndereco { Principal, PrincipalEntregaFatura, PrincipalEntregaRetirada, TextoLivreComPais };

struct OperacoesCadastro {
    // Process numbers that switch the mode.
    qint32 incluir = 19;
    qint32 importar = 0;  // 0: no import from a file
    qint32 consultar = 32;
    qint32 reparar = 45;
    // Option texts compared by the screens that recognise an operation by its text.
    QString textoIncluir, textoManutencao, textoConsultar;
    // True when the operation is recognised by its option text, not its number.
    bool porTexto = false;
    // Process numbers under which the save runs the check chain, and those that count as an include.
    QVector<qint32> validar{19, 45};
    QVector<qint32> inclusao{19};
    // Process numbers under which the duplicate-document check runs.
    QVector<qint32> verificarDuplicado{19, 45};
};

// One search list offered in the search kind combo.
enum class ListaPesquisa { Direta, Criterios, CidadeBairro };

struct PerfilCadastro {
    QString tabela;            // main table, e.g. "sis_rs_cliente"
    QString tipoRazao;         // entity-type name of SIS_RS_IDTIPO, e.g. "CLIENTE"
    int idtRS = 0;             // entity type of a plain record
    int cfs = 0;               // form number
    QString nomeTela;          // display name (LBLFORMULARIO)
    QString tituloDesenho;     // window caption at design time
    QString prefixoErro;       // error-location prefix, e.g. "S-0092-"
    QString substantivo;       // entity noun in messages, e.g. "CLIENTE"
    OperacoesCadastro operacoes;
    ModeloDocumento documentos = ModeloDocumento::PorClasse;
    bool inscricaoComIsento = true;  // state registration with the exempt option
    ModeloEndereco enderecos = ModeloEndereco::Principal;
    bool painelStatus = false;       // per-module status flags
    bool participante = false;       // fiscal participant row on include
    QVector<ListaPesquisa> listas{ListaPesquisa::Direta, ListaPesquisa::Criterios, ListaPesquisa::CidadeBairro};
    QStringList colunasDiretas;      // direct search column names offered
    QStringList criterios;           // criteria of the "OUTROS" search
    // Caller strings that the postal-code screen hands back to, per address.
    QString chamadorCep, chamadorCepEntrega, chamadorCepFatura;
    // Captions by the window's opener (context text -> caption).
    QVector<QPair<QString, QString>> titulos;

    QString localErro(int rotina) const { return prefixoErro + QString::number(rotina).rightJustified(5, QLatin1Char('0')); }
    bool ehInclusao(const QString &pse) const { return operacoes.inclusao.contains(pse.toInt()) && !pse.isEmpty(); }
};

}  // namespace korv
