#include "settings/supervisor_painel_dados.h"

#include "core/banco.h"
#include "core/globais.h"

#include <QDate>
#include <QTime>

namespace korv {

QStringList tiposDeLog() {
    QStringList tipos;
    Conexao &c = banco(QStringLiteral("KORVANDE_LOG"));
    TEXTO_SQL = QStringLiteral("SELECT TIPO_LOG FROM KORVANDE_LOG_TIPOS ORDER BY TIPO_LOG");
    Recordset rs(&c, TEXTO_SQL);
    for (; !rs.EOF_(); rs.MoveNext()) tipos << rs.texto(QStringLiteral("TIPO_LOG"));
    rs.Close();
    FECHAR_CONEXAO();
    return tipos;
}

QVariant usuarioPorNome(const QString &nome) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    const QVariant cus = c.escalar(
        QStringLiteral("SELECT CUS FROM SIS_SRS_USUARIO WHERE NOME = ? AND SIT_REG = 'E' ORDER BY CUS"), {nome});
    FECHAR_CONEXAO();
    return cus;
}

void fecharSessoesAbertas() {
    const QString data = DATA_SISTEMA_SQL.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                                                    : DATA_SISTEMA_SQL;
    Conexao &c = banco(QStringLiteral("KORVANDE_LOG"));
    Transacao t(c);
    c.executar(QStringLiteral("UPDATE KORVANDE_LOG SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' "
                              "WHERE SIT_REG = 'E'"),
               {data, QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))});
    t.confirmar();
    FECHAR_CONEXAO();
}

void apagarErros() {
    Conexao &c = banco(QStringLiteral("KORVANDE_DOC"));
    c.executar(QStringLiteral("DELETE FROM KORVANDE_ERRO"));
    FECHAR_CONEXAO();
}

}  // namespace korv
